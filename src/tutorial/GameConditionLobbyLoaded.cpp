/*
 * Takes the existence of the lobby controller as the answer, not a flag set by the event it
 * listens to.
 */
#include "tutorial/GameConditionLobbyLoaded.h"

#include "lobby/LobbyController.h"

namespace Quillory {

bool GameConditionLobbyLoaded::IsFulfilled() const {
    return Lobby::LobbyController::Instance() != nullptr;
}

void GameConditionLobbyLoaded::StartWatching() {
    StopListening();
    Listen(Lobby::LobbyController::LobbyStarted(), [this] { Check(); });
}

}  // namespace Quillory
