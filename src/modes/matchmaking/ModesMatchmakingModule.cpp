/*
 * Registers the matchmaking component by handing the registry straight to
 * GameConnectionController.
 */
#include "modes/matchmaking/ModesMatchmakingModule.h"

#include "modes/matchmaking/GameConnectionController.h"

namespace Quillory {

void ModesMatchmakingModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GameConnectionController::Register(registry);
}

}  // namespace Quillory
