/*
 * Runs the lobby's friends button, which passes clicks to a linked handler and keeps an invitation
 * badge and an online mark up to date. While enabled, it refreshes both on each change the friends
 * service reports, and a coroutine refreshes them once more after a delay. Disabling it ends the
 * subscription and the coroutine, and enabling it again sets up both afresh.
 */
#include "lobby/LobbyFriendsButton.h"

#include "core/settings/Defs.h"
#include "lobby/ILobbyFriends.h"
#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "ui/markers/UINotifier.h"

namespace Quillory::Lobby {

bool LobbyFriendsButton::CanOpen() { return static_cast<bool>(LobbyLinks::Current().openFriends); }

void LobbyFriendsButton::U_CLick() {
    if (auto& open = LobbyLinks::Current().openFriends) open();
}

// The name must match exactly, spelling included; any other returns false and opens nothing.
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
    changes_ = ILobbyFriends::Current().Changed().Add([this] { RefreshMark(); });
    RefreshMark();
    // Stopping first leaves a single CheckFriends loop, however often the button is enabled.
    StopAllCoroutines();
    StartCoroutine(CheckFriends());
}

void LobbyFriendsButton::OnDisable() {
    changes_.Disconnect();
    StopAllCoroutines();
}

// Again on the first frame: the badges of the scene have woken by then.
void LobbyFriendsButton::Start() {
    ILobbyFriends::Current().WatchFriends();
    RefreshMark();
}

Engine::Routine LobbyFriendsButton::CheckFriends() {
    // Nothing is sent while the player has no friends.
    while (!ILobbyFriends::Current().HasFriends()) co_await Engine::NextFrame{};
    ILobbyFriends::Current().WatchFriends();
    // Gives the statuses three seconds to arrive before the mark is read again.
    co_await Engine::WaitForSecondsRealtime(3.0f);
    RefreshMark();
}

void LobbyFriendsButton::RefreshMark() {
    auto& friends = ILobbyFriends::Current();
    // The badge is updated even when no online mark is assigned.
    Markers::UINotifier::SetCount(friends.IncomingInvites(), Markers::UINotifierTag::friendInvites);
    if (Engine::GameObject* mark = markOnlineFriends.Get()) mark->SetActive(friends.AnyFriendOnline());
}

void LobbyFriendsButton::Register(Engine::ComponentRegistry& registry) { registry.Register<LobbyFriendsButton>("LobbyFriendsButton").Reference("markOnlineFriends", &LobbyFriendsButton::markOnlineFriends); }

}  // namespace Quillory::Lobby
