/*
 * Answers the lobby button's questions from the friends services and merges their change events
 * into one. The queries test Existing() first, so a friends service that has not been made reads
 * as no friends, no invitations or nobody online. WatchFriends asks for the statuses and records
 * that AnyFriendOnline reads.
 */
#include "social/friends/LobbyFriendsService.h"

#include <algorithm>
#include <string>

#include "lobby/players/PlayersInfoService.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/RejectFriendInvite.h"

namespace Quillory::Friends {

Engine::Event<>& LobbyFriendsService::Changed() {
    // all_of is true for an empty list, so the first call needs the separate empty test.
    const bool live = !relays_.empty() && std::all_of(relays_.begin(), relays_.end(), [](const auto& c) { return c.Connected(); });
    if (!live) {
        // One lost connection remakes them all; clearing first keeps the surviving ones from
        // relaying twice. This happens only inside Changed(), so a lost relay stays lost until
        // someone calls it again.
        relays_.clear();
        const auto relay = [this] { changed_.Raise(); };
        relays_.push_back(FriendsList::Changed().Add(relay));
        relays_.push_back(FriendsController::OnFriendsChanged().Add(relay));
        relays_.push_back(OnlineStatusService::StatusesUpdated().Add(relay));
        relays_.push_back(IncomingFriendInvites::AddChanged(relay));
        relays_.push_back(OutgoingFriendInvites::AddChanged(relay));
        relays_.push_back(RejectFriendInvite::Done().Add(relay));
    }
    return changed_;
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
        // None is 0 and Offline is 1, so neither passes, while InLobby, 3, does. The friend's
        // record must be known as well.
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
