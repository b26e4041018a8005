/*
 * Sends the accept_friend command and, from the reply's payload, moves the player's id out of the
 * incoming invitations and into the friend ids.
 */
#include "social/friends/AcceptFriendRequest.h"

#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"

namespace Quillory::Friends {

int32_t AcceptFriendRequest::Accept(const std::string& id, ResultCallback callback) {
    return SendWithId("accept_friend", id, "acceptee_id", std::move(callback));
}

void AcceptFriendRequest::RegisterCallbacks() { On("accept_friend", &AcceptFriendRequest::OnEvent); }

uint32_t AcceptFriendRequest::HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments&) {
    return Conclude(reply, sent, [](const Engine::Json& payload) {
        const auto id = payload.contains("acceptee_id") ? IdText(payload["acceptee_id"]) : std::string();
        // An empty id would enter the friend ids as a bogus friend, so both lists stay untouched.
        // A repeated id does no harm, as the ids form a set.
        if (id.empty()) return;
        IncomingFriendInvites::Instance().Invites.erase(id);
        FriendsList::Instance().FriendIds.insert(id);
    });
}

}  // namespace Quillory::Friends
