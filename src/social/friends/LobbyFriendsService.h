#pragma once
#include "lobby/ILobbyFriends.h"

namespace Quillory::Friends {

// The lobby button's view of the friends: the invitation badge and the online mark.
class LobbyFriendsService : public Lobby::ILobbyFriends {
public:
    std::vector<Engine::Connection> ListenForChanges(const std::function<void()>& refresh) override;
    bool HasFriends() override;
    int32_t IncomingInvites() override;
    bool AnyFriendOnline() override;
    void WatchFriends() override;
};

}  // namespace Quillory::Friends
