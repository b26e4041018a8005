/*
 * Sends a clan deletion over the clan socket and turns the server's reply into a Deleted or Failed
 * event. Delete keeps the request id it gets from the socket, and OnReply, run by the callback the
 * constructor registers, accepts a well-formed reply only if its id is still pending. The events
 * live in the current world's statics, so listeners need no instance.
 */
#include "social/clans/ClanDeleteRequest.h"

#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanDeleteRequest::Statics& S() { return Engine::World::Current().Statics<ClanDeleteRequest>(); }
}  // namespace

Engine::Event<>& ClanDeleteRequest::Deleted() { return S().Deleted; }
Engine::Event<int32_t, const std::string&>& ClanDeleteRequest::Failed() { return S().Failed; }

ClanDeleteRequest::ClanDeleteRequest() {
    handler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnReply(data);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::DeleteClan), handler_);
}

void ClanDeleteRequest::Delete(const std::string& clanId) {
    auto& socket = IClanSocket::Current();
    if (!socket.IsReady()) {
        Failed().Raise(ClanErrorTexts::kOwnFailure, std::string());
        return;
    }
    const int32_t id = socket.Send(std::string(ServerEvents::DeleteClan),
                                   Engine::Json{{"player_id", MyPlayerInfo::PlayerId()}, {"clan_id", clanId}});
    // A negative id is not recorded, so no reply can be matched to it and no event follows from
    // here.
    if (id >= 0) pending_.insert(id);
}

void ClanDeleteRequest::OnReply(const Engine::Json* reply) {
    if (!reply || !reply->is_object()) {
        Failed().Raise(ClanErrorTexts::kOwnFailure, std::string());
        return;
    }
    const auto requestId = ClanReplyValues::Int(reply, "req_id");
    // Erasing while checking lets one reply through per request: after id 7 was sent, the first
    // reply with "req_id" 7 goes on and a second one is dropped.
    if (!requestId || !pending_.erase(static_cast<int32_t>(*requestId))) return;
    if (ClanReplyValues::HasError(reply)) {
        Failed().Raise(static_cast<int32_t>(ClanReplyValues::IntOr(reply, "err_code", ClanErrorTexts::kOwnFailure)),
                       std::string());
        return;
    }
    Deleted().Raise();
}

}  // namespace Quillory::Clans
