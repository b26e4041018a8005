/*
 * Answers true without looking at any state, and re-checks whenever the lobby is shown.
 */
#include "tutorial/GameConditionTest.h"

#include "lobby/LobbyController.h"

namespace Quillory {

bool GameConditionTest::IsFulfilled() const {
    return true;
}

void GameConditionTest::StartWatching() {
    StopListening();
    Listen(Lobby::LobbyController::Shown(), [this] { Check(); });
}

}  // namespace Quillory
