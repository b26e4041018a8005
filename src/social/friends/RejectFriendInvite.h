#pragma once
#include <string>

#include "social/friends/FriendsListService.h"

namespace Quillory::Friends {

// Turns down another player's friend request; also follows the server's deletion of all of them.
class RejectFriendInvite : public FriendsListService<RejectFriendInvite> {
public:
    struct Statics {
        Engine::Event<> Done;
    };
    static Engine::Event<>& Done();

    int32_t Reject(const std::string& id, ResultCallback callback);
    void OnDeleteAll(const Engine::Json* data, const SocketPayload& sent, const SocketAttachments& a);

protected:
    void RegisterCallbacks() override;
    uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& a) override;
};

}  // namespace Quillory::Friends
