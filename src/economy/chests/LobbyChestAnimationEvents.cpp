/*
 * Hands one named animation event on to the chest view. OnAnimationEvent answers false for any
 * other name; a match reaches the view through SwitchChestEvent, and the view changes its picture
 * only if the chest can be opened.
 */
#include "economy/chests/LobbyChestAnimationEvents.h"

#include "economy/chests/LobbyChestView.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void LobbyChestAnimationEvents::SwitchChestEvent() {
    if (auto* view = chestView.Get()) view->SwitchToAvailableTexture();
}

bool LobbyChestAnimationEvents::OnAnimationEvent(const Animation::AnimationEvent& e) {
    if (e.functionName != "SwitchChestEvent") return false;
    SwitchChestEvent();
    return true;
}

void LobbyChestAnimationEvents::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LobbyChestAnimationEvents>("LobbyChestAnimationEvents")
        .Reference("chestView", &LobbyChestAnimationEvents::chestView);
}

}  // namespace Quillory
