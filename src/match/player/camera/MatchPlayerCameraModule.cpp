/*
 * Registers the player camera's two component types by handing the registry to each class's own
 * Register.
 */
#include "match/player/camera/MatchPlayerCameraModule.h"

#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"

namespace Quillory::Match {

void MatchPlayerCameraModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerCameraController::Register(registry);
    CameraMover::Register(registry);
}

}  // namespace Quillory::Match
