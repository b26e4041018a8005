#include "lobby/LobbyFriendsButton.h"

#include "core/settings/Defs.h"
#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Lobby {

bool LobbyFriendsButton::CanOpen() { return static_cast<bool>(LobbyLinks::Current().openFriends); }

void LobbyFriendsButton::U_CLick() {
    if (auto& open = LobbyLinks::Current().openFriends) open();
}

bool LobbyFriendsButton::InvokeClick(std::string_view method) {
    if (method != "U_CLick") return false;
    U_CLick();
    return true;
}

// Demo builds have no social features.
void LobbyFriendsButton::Awake() {
    if (Core::Defs::IsDemoBuild()) gameObject()->SetActive(false);
}
void LobbyFriendsButton::OnEnable() {
    if (Core::Defs::IsDemoBuild()) {
        gameObject()->SetActive(false);
        return;
    }
    // No friends services yet: no online friend to mark.
    if (Engine::GameObject* mark = markOnlineFriends.Get()) mark->SetActive(false);
}

void LobbyFriendsButton::Register(Engine::ComponentRegistry& registry) { registry.Register<LobbyFriendsButton>("LobbyFriendsButton").Reference("markOnlineFriends", &LobbyFriendsButton::markOnlineFriends); }

}  // namespace Quillory::Lobby
