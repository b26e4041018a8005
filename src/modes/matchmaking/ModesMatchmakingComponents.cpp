/*
 * Passes the registry on to GameConnectionController, the one component registered through this
 * entry point.
 */
#include "modes/matchmaking/ModesMatchmakingComponents.h"

#include "modes/matchmaking/GameConnectionController.h"

namespace Quillory {

void ModesMatchmakingComponents::Register(Engine::ComponentRegistry& registry) {
    GameConnectionController::Register(registry);
}

}  // namespace Quillory
