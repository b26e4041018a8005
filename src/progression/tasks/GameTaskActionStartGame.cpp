/*
 * Adds one progress each time the match controller reports that the match started.
 */
#include "progression/tasks/GameTaskActionStartGame.h"

#include "match/scene/GameController.h"

namespace Quillory {

void GameTaskActionStartGame::Subscribe() {
    Listen(Match::GameController::S().matchStarted, [this] { AddProgress(1); });
}

}  // namespace Quillory
