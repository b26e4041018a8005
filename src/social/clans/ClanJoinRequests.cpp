/*
 * Carries both directions of joining by request: the player's own asks, and the answers to asks
 * from others. A reply is matched through the request payload that comes with it, by clan_id for
 * asks and receiver_id for answers, so without that payload it is ignored. Asks and accepts are
 * sent at most once per call. Rejects are written to a stored list first and leave it when a reply
 * to them arrives or the list is cleared. Results reach listeners through events held by the
 * current world.
 */
#include "social/clans/ClanJoinRequests.h"

#include <algorithm>

#include "core/time/HollTime.h"
#include "lobby/LobbyController.h"
#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClanStoredIds.h"
#include "social/clans/ClansController.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanJoinRequests::Statics& S() { return Engine::World::Current().Statics<ClanJoinRequests>(); }
}  // namespace

Engine::Event<>& ClanJoinRequests::AskSucceeded() { return S().AskSucceeded; }
Engine::Event<int32_t, int64_t>& ClanJoinRequests::AskFailed() { return S().AskFailed; }
Engine::Event<const std::string&>& ClanJoinRequests::RequestAccepted() { return S().RequestAccepted; }
Engine::Event<int32_t, const std::string&>& ClanJoinRequests::AcceptFailed() { return S().AcceptFailed; }
Engine::Event<const std::string&>& ClanJoinRequests::RequestRejected() { return S().RequestRejected; }

// The stored rejects are read before anything else, because the resend at the end of this
// constructor works from that list.
ClanJoinRequests::ClanJoinRequests() : rejected_(ClanStoredIds::Read(kRejectedKey)) {
    const auto add = [this](std::string_view name, WebSocketCallback::Fn fn) {
        handlers_.emplace_back(std::string(name), WebSocketCallback(std::move(fn)));
        WebSocketCallbacks::AddCallback(handlers_.back().first, handlers_.back().second);
    };
    add(ServerEvents::AskToJoinClan, [this](const Engine::Json* data, const SocketPayload& request,
                                            const SocketAttachments&) { OnAskReply(data, request.get()); });
    add(ServerEvents::AcceptRequestToJoinClan, [this](const Engine::Json* data, const SocketPayload& request,
                                                      const SocketAttachments&) { OnAcceptReply(data, request.get()); });
    add(ServerEvents::RejectRequestToJoinClan,
        [this](const Engine::Json*, const SocketPayload& request, const SocketAttachments&) {
            OnRejectReply(request.get());
        });
    auto& auth = AuthorizationState::Current();
    authorizedToken_ = auth.Authorized.Add([this] { ResendRejects(); }).Detach();
    // The sign-in may have happened before this object subscribed, and that event is then already
    // past, so the waiting rejects are sent here as well.
    if (auth.IsAuthorized()) ResendRejects();
}

// The handlers stay registered for the whole run; the world ends them with itself.
ClanJoinRequests::~ClanJoinRequests() = default;

void ClanJoinRequests::Ask(const std::string& clanId, const std::string& name, const std::string& text) {
    // A set, so a second ask to the same clan changes nothing here, while outgoing_ gains another
    // notice.
    asked_.insert(clanId);
    outgoing_.emplace_back(clanId, name, text, static_cast<double>(Core::HollTime::UnixNowSeconds()));
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Clan);
    Analytics::AnalyticsEvents::SendEvent32(Analytics::InhouseAnalytics::Instance(), 0, 0, "ask to join", "", "", "");
    auto& socket = IClanSocket::Current();
    // Offline only the send is left out: the ask stays recorded in both lists, and EndChanges
    // still has to close the BeginChanges above.
    if (socket.IsReady())
        socket.Send(std::string(ServerEvents::AskToJoinClan),
                    Engine::Json{{"clan_id", clanId}, {"name", name}, {"text", text}});
    sync.EndChanges();
}

void ClanJoinRequests::OnAskReply(const Engine::Json* reply, const Engine::Json* request) {
    if (!request || !request->is_object()) return;
    const std::string clanId = ClanReplyValues::PayloadText(request, "clan_id");
    const auto it = std::find_if(outgoing_.begin(), outgoing_.end(), [&](const ClanNotice& n) { return n.id == clanId; });
    // Done before the error check, so a failed ask stops counting as outgoing too. Only the first
    // match goes: after two asks to one clan, the first reply leaves one notice and HasOutgoingFor
    // still returns true.
    if (it != outgoing_.end()) outgoing_.erase(it);
    if (ClanReplyValues::HasError(reply)) {
        const auto code = static_cast<int32_t>(ClanReplyValues::IntOr(reply, "err_code", 0));
        const int64_t time = ClanReplyValues::IntOr(reply, "time", 0);
        // This code drops the record of all asks, not just the one answered, and does so before
        // AskFailed so that listeners find both lists empty. After other codes asked_ still holds
        // the clan.
        if (code == 1710) {
            asked_.clear();
            outgoing_.clear();
        }
        AskFailed().Raise(code, time);
        return;
    }
    AskSucceeded().Raise();
}

void ClanJoinRequests::Accept(const std::string& playerId, const std::shared_ptr<const Clan>& clan) {
    auto& socket = IClanSocket::Current();
    // An accept is not stored for a later try as a reject is, so the caller hears of the failure
    // at once, with the player's id to tell which accept it was.
    if (!clan || !socket.IsReady()) {
        AcceptFailed().Raise(ClanErrorTexts::kOwnFailure, playerId);
        return;
    }
    socket.Send(std::string(ServerEvents::AcceptRequestToJoinClan),
                Engine::Json{{"clan_id", clan->Id()}, {"receiver_id", playerId}});
}

void ClanJoinRequests::OnAcceptReply(const Engine::Json* reply, const Engine::Json* request) {
    if (!request || !request->is_object()) return;
    const std::string playerId = ClanReplyValues::PayloadText(request, "receiver_id");
    if (playerId.empty()) {
        Engine::Debug::LogError("[ClanJoinRequests] an accept reply whose request names no player is ignored");
        return;
    }
    if (!reply || !reply->is_object()) {
        AcceptFailed().Raise(ClanErrorTexts::kOwnFailure, playerId);
        return;
    }
    if (ClanReplyValues::HasError(reply)) {
        // An error without its own err_code is reported as 1, the client's own failure.
        AcceptFailed().Raise(static_cast<int32_t>(ClanReplyValues::IntOr(reply, "err_code", ClanErrorTexts::kOwnFailure)),
                             playerId);
        return;
    }
    RequestAccepted().Raise(playerId);
}

void ClanJoinRequests::Reject(const std::string& playerId) {
    // Listed and stored before the send, so the decline survives if the connection or the app goes
    // away in between. The list may hold an id twice; each reply then removes one.
    rejected_.push_back(playerId);
    StoreRejected();
    SendReject(playerId);
    // Raised without waiting for the server, so listeners can react even while offline.
    RequestRejected().Raise(playerId);
}

void ClanJoinRequests::SendReject(const std::string& playerId) {
    auto& socket = IClanSocket::Current();
    const auto clan = ClansController::CurrentClan();
    // Returning quietly loses nothing: Reject has already listed the id, and ResendRejects will
    // try it again.
    if (!socket.IsReady() || !clan) return;
    socket.Send(std::string(ServerEvents::RejectRequestToJoinClan),
                Engine::Json{{"clan_id", clan->Id()}, {"receiver_id", playerId}});
}

void ClanJoinRequests::ResendRejects() {
    if (!Lobby::LobbyController::Instance()) return;
    // Works on a copy, because OnRejectReply erases from rejected_, which would invalidate the
    // loop's iterators if a reply were handled during a send.
    const auto ids = rejected_;
    for (const auto& id : ids) SendReject(id);
}

// The reply's content is not passed in, so a reply that carries an error ends the waiting just as
// a success does.
void ClanJoinRequests::OnRejectReply(const Engine::Json* request) {
    if (!request || !request->is_object()) return;
    const std::string playerId = ClanReplyValues::PayloadText(request, "receiver_id");
    const auto it = std::find(rejected_.begin(), rejected_.end(), playerId);
    // An id that is no longer listed changes nothing, so the store is not written again.
    if (it == rejected_.end()) return;
    rejected_.erase(it);
    StoreRejected();
}

bool ClanJoinRequests::HasOutgoingFor(const std::string& clanId) const {
    return std::any_of(outgoing_.begin(), outgoing_.end(), [&](const ClanNotice& n) { return n.id == clanId; });
}

bool ClanJoinRequests::IsRejected(const std::string& playerId) const {
    return std::find(rejected_.begin(), rejected_.end(), playerId) != rejected_.end();
}

void ClanJoinRequests::ClearRejected() {
    if (rejected_.empty()) return;
    rejected_.clear();
    StoreRejected();
}

// Writes the whole list each time, so every change to rejected_ has to be followed by this call or
// the next start reads the old one.
void ClanJoinRequests::StoreRejected() { ClanStoredIds::Write(kRejectedKey, rejected_); }

}  // namespace Quillory::Clans
