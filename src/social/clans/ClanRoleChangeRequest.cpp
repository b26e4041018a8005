/*
 * Asks the server to change a member's role and reports the outcome through per-world events.
 * ChangeRole marks the player as pending and sends; OnReply clears the mark and raises either
 * RoleChanged or Failed. It does not alter the clan itself.
 */
#include "social/clans/ClanRoleChangeRequest.h"

#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanRoleChangeRequest::Statics& S() { return Engine::World::Current().Statics<ClanRoleChangeRequest>(); }
}  // namespace

Engine::Event<const RoleChangeArgs&>& ClanRoleChangeRequest::RoleChanged() { return S().RoleChanged; }
Engine::Event<int32_t, const RoleChangeArgs&>& ClanRoleChangeRequest::Failed() { return S().Failed; }

ClanRoleChangeRequest::ClanRoleChangeRequest() {
    handler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload& request,
                                        const SocketAttachments&) { OnReply(data, request.get()); });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::ChangeClanRole), handler_);
}

void ClanRoleChangeRequest::ChangeRole(ClanMember::Role role, const std::string& playerId,
                                       const std::shared_ptr<const Clan>& clan) {
    auto& socket = IClanSocket::Current();
    const RoleChangeArgs args{playerId, static_cast<int32_t>(role)};
    // Failing here comes before the pending mark, since no reply would arrive to clear it.
    if (!clan || !socket.IsReady()) {
        Failed().Raise(ClanErrorTexts::kOwnFailure, args);
        return;
    }
    // Marked before sending, so a reply can never come ahead of its mark.
    pending_.insert(playerId);
    socket.Send(std::string(ServerEvents::ChangeClanRole),
                Engine::Json{{"clan_id", clan->Id()}, {"role_id", args.role}, {"player_id", playerId}});
}

void ClanRoleChangeRequest::OnReply(const Engine::Json* reply, const Engine::Json* request) {
    // A message that answers no request of this client.
    if (!request || !request->is_object()) return;
    // Player and role are taken from the request's own payload, so a failure can name them even
    // when the reply is unusable. A missing role becomes -1, the value of Role::None.
    RoleChangeArgs args;
    args.playerId = ClanReplyValues::PayloadText(request, "player_id");
    args.role = static_cast<int32_t>(ClanReplyValues::IntOr(request, "role_id", -1));
    // Cleared before any event, so listeners that ask IsPending already see the request as
    // finished.
    pending_.erase(args.playerId);
    if (!reply || !reply->is_object()) {
        Failed().Raise(ClanErrorTexts::kOwnFailure, args);
        return;
    }
    if (ClanReplyValues::HasError(reply)) {
        Failed().Raise(static_cast<int32_t>(ClanReplyValues::IntOr(reply, "err_code", ClanErrorTexts::kOwnFailure)), args);
        return;
    }
    RoleChanged().Raise(args);
}

}  // namespace Quillory::Clans
