/*
 * Looks the link up in the current world on every call.
 */
#include "progress/catalog/ItemInventoryLink.h"

#include "platform/engine/World.h"

namespace Quillory {

ItemInventoryLink& ItemInventoryLink::Current() { return Engine::World::Current().Get<ItemInventoryLink>(); }

}  // namespace Quillory
