/*
 * Gives up a match's reconnect attempt: the window is hidden, the realtime connection is abandoned
 * through a hook, and the lobby is loaded last.
 */
#include "ui/signin/InterruptReconnectButton.h"

#include "core/scene/SceneLoader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

void InterruptReconnectButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InterruptReconnectButton>("InterruptReconnectButton")
        .Reference("reconnectWindow", &InterruptReconnectButton::reconnectWindow);
}

InterruptReconnectButton::Hooks& InterruptReconnectButton::GetHooks() {
    return Engine::World::Current().Get<Hooks>();
}

void InterruptReconnectButton::OnClick() {
    // Each step is skipped on its own when its window, hook or loader is absent.
    if (auto* w = reconnectWindow.Get()) w->SetActive(false);
    if (GetHooks().abandonRealtime) GetHooks().abandonRealtime();
    if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
}

}  // namespace Quillory::UI
