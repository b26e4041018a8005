/*
 * Gives access to the current world's set of links, so a world must exist.
 */
#include "modes/slots/ModesNeighbours.h"

#include "platform/engine/World.h"

namespace Quillory::GameModesSelection {

ModesNeighbours& ModesNeighbours::Current() { return Engine::World::Current().Get<ModesNeighbours>(); }

}  // namespace Quillory::GameModesSelection
