#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "social/friends/FriendsListService.h"

namespace Quillory::Friends {

// The friend requests other players sent to this one, each with the origin they gave.
class IncomingFriendInvites : public FriendsListService<IncomingFriendInvites> {
public:
    static constexpr const char* kStoredKey = "ToUsKey";
    static constexpr const char* kTopic = "friend_invites";

    IncomingFriendInvites();
    tsl::ordered_map<std::string, int32_t> Invites;
    // Invitations whose sender's public record is known.
    int32_t KnownInviteCount() const;

protected:
    void RegisterCallbacks() override;
    uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& a) override;
};

}  // namespace Quillory::Friends
