/*
 * Registers the condition component by name only, with no fields to read from map data.
 */
#include "modes/BaseGameModeCondition.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Modes {

void BaseGameModeCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseGameModeCondition>("BaseGameModeCondition");
}

}  // namespace Quillory::Modes
