/*
 * Sends the refusal of a received friend request and keeps the incoming list in step with the
 * server. The request itself changes nothing locally: the entry goes in the step that
 * HandleResponse passes to Conclude. A server message that deletes all requests empties the list
 * in one go and raises Done.
 */
#include "social/friends/RejectFriendInvite.h"

#include "social/friends/FriendsController.h"
#include "social/friends/IncomingFriendInvites.h"

namespace Quillory::Friends {

Engine::Event<>& RejectFriendInvite::Done() { return Engine::World::Current().Statics<RejectFriendInvite>().Done; }

int32_t RejectFriendInvite::Reject(const std::string& id, ResultCallback callback) {
    return SendWithId("reject_invite_friendship", id, "rejectee_id", std::move(callback));
}

void RejectFriendInvite::RegisterCallbacks() {
    On("reject_invite_friendship", &RejectFriendInvite::OnEvent);
    On("delete_friend_invites", &RejectFriendInvite::OnDeleteAll);
}

uint32_t RejectFriendInvite::HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments&) {
    return Conclude(reply, sent, [](const Engine::Json& payload) {
        // A payload without the field gives an empty id, and both calls below are still made with
        // it.
        const auto id = payload.contains("rejectee_id") ? IdText(payload["rejectee_id"]) : std::string();
        IncomingFriendInvites::Instance().Invites.erase(id);
        FriendsController::UnwatchOnline(id);
    });
}

void RejectFriendInvite::OnDeleteAll(const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
    // An error code leaves the list untouched and raises nothing.
    if (ErrorCode(data) != 0) return;
    IncomingFriendInvites::Instance().Invites.clear();
    Done().Raise();
}

}  // namespace Quillory::Friends
