#pragma once
#include <vector>

#include "lobby/ILobbyFriends.h"
#include "platform/engine/Connection.h"

namespace Quillory::Friends {

// The lobby button's view of the friends: the invitation badge and the online mark.
class LobbyFriendsService : public Lobby::ILobbyFriends {
public:
    Engine::Event<>& Changed() override;
    bool HasFriends() override;
    int32_t IncomingInvites() override;
    bool AnyFriendOnline() override;
    void WatchFriends() override;

private:
    // The friends' own events, relayed into Changed; made again when one of them has gone.
    std::vector<Engine::Connection> relays_;
};

}  // namespace Quillory::Friends
