/*
 * Adds one progress for each round start reported by the game mode controller's event.
 */
#include "progression/tasks/GameTaskActionStartRound.h"

#include "modes/BaseGameModeController.h"

namespace Quillory {

void GameTaskActionStartRound::Subscribe() {
    Listen(Modes::BaseGameModeController::S().AnyMatchStarted, [this] { AddProgress(1); });
}

}  // namespace Quillory
