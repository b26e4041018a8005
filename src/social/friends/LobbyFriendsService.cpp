#include "social/friends/LobbyFriendsService.h"

#include <string>

#include "lobby/players/PlayersInfoService.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/RejectFriendInvite.h"

namespace Quillory::Friends {

std::vector<Engine::Connection> LobbyFriendsService::ListenForChanges(const std::function<void()>& refresh) {
    std::vector<Engine::Connection> out;
    out.push_back(FriendsList::Changed().Add(refresh));
    out.push_back(FriendsController::OnFriendsChanged().Add(refresh));
    out.push_back(OnlineStatusService::StatusesUpdated().Add(refresh));
    out.push_back(IncomingFriendInvites::AddChanged(refresh));
    out.push_back(OutgoingFriendInvites::AddChanged(refresh));
    out.push_back(RejectFriendInvite::Done().Add(refresh));
    return out;
}

bool LobbyFriendsService::HasFriends() { return FriendsList::Existing() && !FriendsList::Instance().FriendIds.empty(); }

int32_t LobbyFriendsService::IncomingInvites() {
    auto* invites = IncomingFriendInvites::Existing();
    return invites ? static_cast<int32_t>(invites->Invites.size()) : 0;
}

bool LobbyFriendsService::AnyFriendOnline() {
    auto* status = OnlineStatusService::Existing();
    if (!status || !HasFriends()) return false;
    auto& info = Lobby::PlayersInfoService::Instance();
    for (const auto& id : FriendsList::Instance().FriendIds) {
        const auto online = static_cast<int32_t>(status->StatusOf(id));
        if (info.Get(id) && online > static_cast<int32_t>(OnlineStatus::Offline)) return true;
    }
    return false;
}

void LobbyFriendsService::WatchFriends() {
    if (!HasFriends()) return;
    const auto& set = FriendsList::Instance().FriendIds;
    std::vector<std::string> ids(set.begin(), set.end());
    OnlineStatusService::Instance().Watch(ids);
    Lobby::PlayersInfoService::Instance().WatchMany(ids);
}

}  // namespace Quillory::Friends
