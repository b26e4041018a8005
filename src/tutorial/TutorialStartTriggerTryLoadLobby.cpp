/*
 * Fires a start trigger from the scene loader's lobby-loading handlers; the loader hands out the
 * token that Unsubscribe later gives back.
 */
#include "tutorial/TutorialStartTriggerTryLoadLobby.h"

#include "core/scene/SceneLoader.h"
#include "platform/engine/World.h"

namespace Quillory {

TutorialStartTriggerTryLoadLobby::~TutorialStartTriggerTryLoadLobby() {
    auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) Unsubscribe();
}

void TutorialStartTriggerTryLoadLobby::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    token_ = ::Core::SceneLoader::AddLobbyLoadingHandler([this] { Fire(); });
}

void TutorialStartTriggerTryLoadLobby::Unsubscribe() {
    // The flag makes a second call return early, so one token is not removed twice.
    if (!subscribed_) return;
    subscribed_ = false;
    ::Core::SceneLoader::RemoveLobbyLoadingHandler(token_);
}

}  // namespace Quillory
