/*
 * Registers the follow camera and the scripted camera mover with the component registry, through
 * each class's own Register.
 */
#include "match/player/camera/MatchPlayerCameraComponents.h"

#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"

namespace Quillory::Match {

void MatchPlayerCameraComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerCameraController::Register(registry);
    CameraMover::Register(registry);
}

}  // namespace Quillory::Match
