/*
 * Links a tutorial start trigger to the lobby's start event: the added handler calls Fire until
 * the stored token is used to remove it.
 */
#include "tutorial/TutorialStartTriggerLobbyLoaded.h"

#include "lobby/LobbyController.h"
#include "platform/engine/World.h"

namespace Quillory {

TutorialStartTriggerLobbyLoaded::~TutorialStartTriggerLobbyLoaded() {
    auto* world = Engine::World::CurrentOrNull();
    // Without a world, or while it is quitting, the event is left alone.
    if (world && !world->IsQuitting()) Unsubscribe();
}

void TutorialStartTriggerLobbyLoaded::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    token_ = Lobby::LobbyController::LobbyStarted().Add([this] { Fire(); }).Detach();
}

void TutorialStartTriggerLobbyLoaded::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Lobby::LobbyController::LobbyStarted().Remove(token_);
}

}  // namespace Quillory
