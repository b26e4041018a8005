/*
 * Pairs the sending call with the reply handler that updates the invitation and friend lists.
 */
#pragma once
#include <string>

#include "social/friends/FriendsListService.h"

namespace Quillory::Friends {

// Accepts another player's friend request.
class AcceptFriendRequest : public FriendsListService<AcceptFriendRequest> {
public:
    // The friend row takes a result of -1 as nothing sent and re-enables its buttons at once.
    int32_t Accept(const std::string& id, ResultCallback callback);

protected:
    void RegisterCallbacks() override;
    uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& a) override;
};

}  // namespace Quillory::Friends
