/*
 * Hands the given registry to the Register function of five sound behaviours in turn, so that one
 * call makes their class names and bound members known to it; no state is kept here.
 */
#include "core/sounds/CoreSoundsModule.h"

#include "core/sounds/GameInterfaceMusicController.h"
#include "core/sounds/InGameInterfaceSoundsController.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "core/sounds/PlaySound.h"
#include "core/sounds/PlayerSoundsController.h"

namespace Core {

void CoreSoundsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GameInterfaceMusicController::Register(registry);
    InGameInterfaceSoundsController::Register(registry);
    Quillory::Sound::InLobbyInterfaceSoundsController::Register(registry);
    PlaySound::Register(registry);
    PlayerSoundsController::Register(registry);
}

}  // namespace Core
