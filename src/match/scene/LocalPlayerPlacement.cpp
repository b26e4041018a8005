/*
 * Passes a camera snap on to the current PlayerCameraController, or does nothing when none exists.
 */
#include "match/scene/LocalPlayerPlacement.h"

#include "match/player/camera/PlayerCameraController.h"

namespace Quillory::Match {

void LocalPlayerPlacement::SnapCamera() {
    if (auto* camera = PlayerCameraController::instance()) camera->SnapNextFrame();
}

}  // namespace Quillory::Match
