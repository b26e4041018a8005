/*
 * Adds one progress whenever the match controller reports awoken, without checking the context.
 */
#include "progression/tasks/GameTaskActionEnterMatch.h"

#include "match/scene/GameController.h"

namespace Quillory {

void GameTaskActionEnterMatch::Subscribe() {
    Listen(Match::GameController::S().awoken, [this] { AddProgress(1); });
}

}  // namespace Quillory
