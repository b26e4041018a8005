#pragma once
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Lobby {

// What the lobby's friends button reads of the friends: the neutral answers know no friends.
class ILobbyFriends : public Engine::Service {
public:
    static ILobbyFriends& Current() { return Engine::Services::Of(Engine::World::Current()).Get<ILobbyFriends>(); }
    static constexpr const char* kProvider = "Quillory::FriendsModule";

    // Raised after each change of the friends, their statuses or the invitations (never by the
    // neutral answers).
    virtual Engine::Event<>& Changed() { return changed_; }
    virtual bool HasFriends() { return false; }
    virtual int32_t IncomingInvites() { return 0; }
    // A friend with a known public record is online (any status above Offline).
    virtual bool AnyFriendOnline() { return false; }
    // Watches the friends' online status and their public records as a group.
    virtual void WatchFriends() {}

protected:
    Engine::Event<> changed_;
};

}  // namespace Quillory::Lobby
