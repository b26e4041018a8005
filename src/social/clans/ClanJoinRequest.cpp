/*
 * Sends a request to join a clan and turns the reply into a Joined or Failed event. A reply is
 * checked for failure, then for a clan, and only then applied through ClansController. The events
 * live in the current world's statics, so listeners need no pointer to this object.
 */
#include "social/clans/ClanJoinRequest.h"

#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClansController.h"
#include "social/clans/FullServerClan.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanJoinRequest::Statics& S() { return Engine::World::Current().Statics<ClanJoinRequest>(); }
}  // namespace

Engine::Event<>& ClanJoinRequest::Joined() { return S().Joined; }
Engine::Event<int32_t, const std::string&>& ClanJoinRequest::Failed() { return S().Failed; }

ClanJoinRequest::ClanJoinRequest() {
    handler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnReply(data);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::JoinClan), handler_);
}

void ClanJoinRequest::Join(const std::string& clanId) {
    auto& socket = IClanSocket::Current();
    if (!socket.IsReady()) {
        // Raised before Join returns, with code 1 and an empty text; the request is not kept for
        // later.
        Failed().Raise(ClanErrorTexts::kOwnFailure, std::string());
        return;
    }
    socket.Send(std::string(ServerEvents::JoinClan), Engine::Json{{"clan_id", clanId}});
}

void ClanJoinRequest::OnReply(const Engine::Json* reply) {
    if (const auto failure = ClanReplyValues::FailureOf(reply)) {
        Failed().Raise(failure->code, failure->text);
        return;
    }
    // A reply without the joined clan would read as "no clan" and drop the one the player holds.
    if (!FullServerClan::HoldsClan(*reply)) {
        Engine::Debug::LogError("[ClanJoinRequest] a \"join_clan\" reply without its \"clan\" is refused");
        Failed().Raise(ClanErrorTexts::kOwnFailure, std::string());
        return;
    }
    if (auto* controller = ClansController::Instance()) {
        // The parser is a local, so ApplyClanUpdate may use its address only during the call.
        FullServerClan parser;
        controller->ApplyClanUpdate(reply, &parser);
    }
    // Raised last, so that listeners run after the controller has taken the update. Without a
    // controller nothing is applied, but the event is still raised.
    Joined().Raise();
}

}  // namespace Quillory::Clans
