/*
 * Opens the match start window through the lobby controller, as owner or joiner, in builds that
 * define QUIL_DEVELOPER_BUILD. In others the object is switched off on waking.
 */
#include "lobby/DevGameStartButton.h"

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Lobby {

bool DevGameStartButton::Available() {
#ifdef QUIL_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

void DevGameStartButton::Awake() {
    if (!Available()) gameObject()->SetActive(false);
}

void DevGameStartButton::OnClick() {
    // Checked again because a click can be invoked by name without the object being active.
    if (!Available()) return;
    if (auto* lobby = LobbyController::Instance()) lobby->ShowDevGameStart(asOwner);
}

bool DevGameStartButton::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

void DevGameStartButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DevGameStartButton>("DevGameStartButton").Field("asOwner", &DevGameStartButton::asOwner);
}

}  // namespace Quillory::Lobby
