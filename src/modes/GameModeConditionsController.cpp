/*
 * Registers the component's flag and two conditions under string names, the flag as a plain field
 * and the conditions as references; renaming a string breaks data that uses it.
 */
#include "modes/GameModeConditionsController.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Modes {

void GameModeConditionsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameModeConditionsController>("GameModeConditionsController")
        .Field("useConditions", &GameModeConditionsController::useConditions)
        .Reference("firstCondition", &GameModeConditionsController::firstCondition)
        .Reference("secondCondition", &GameModeConditionsController::secondCondition);
}

}  // namespace Quillory::Modes
