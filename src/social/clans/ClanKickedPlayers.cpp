/*
 * Handles leaving the clan and kicking members, which treat a missing connection differently.
 * Leave is sent once or fails at once, and its reply decides between Left and LeaveFailed. Kick
 * puts the id in a stored set, tries to send it and raises KickRequested straight away. The set is
 * sent again after sign-in, and an id stays in it until a kick reply names it or Clear empties the
 * set.
 */
#include "social/clans/ClanKickedPlayers.h"

#include "lobby/LobbyController.h"
#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClanStoredIds.h"
#include "social/clans/ClansController.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanKickedPlayers::Statics& S() { return Engine::World::Current().Statics<ClanKickedPlayers>(); }
}  // namespace

Engine::Event<>& ClanKickedPlayers::Left() { return S().Left; }
Engine::Event<>& ClanKickedPlayers::LeaveFailed() { return S().LeaveFailed; }
Engine::Event<const std::string&>& ClanKickedPlayers::KickRequested() { return S().KickRequested; }

ClanKickedPlayers::ClanKickedPlayers() {
    const auto add = [this](std::string_view name, WebSocketCallback::Fn fn) {
        handlers_.emplace_back(std::string(name), WebSocketCallback(std::move(fn)));
        WebSocketCallbacks::AddCallback(handlers_.back().first, handlers_.back().second);
    };
    add(ServerEvents::LeaveClan, [this](const Engine::Json* data, const SocketPayload& request,
                                        const SocketAttachments&) { OnLeaveReply(data, request.get()); });
    add(ServerEvents::KickFromClan, [this](const Engine::Json*, const SocketPayload& request,
                                           const SocketAttachments&) { OnKickReply(request.get()); });
    // Loaded before the sign-in check below, which may send the set at once.
    for (auto& id : ClanStoredIds::Read(kKickedKey)) kicked_.insert(std::move(id));
    auto& auth = AuthorizationState::Current();
    authorizedToken_ = auth.Authorized.Add([this] { ResendKicks(); }).Detach();
    // Covers a sign-in that was finished before the subscription above existed.
    if (auth.IsAuthorized()) ResendKicks();
}

// The handlers stay registered for the whole run; the world ends them with itself.
ClanKickedPlayers::~ClanKickedPlayers() = default;

void ClanKickedPlayers::Leave(const std::shared_ptr<const Clan>& clan) {
    auto& socket = IClanSocket::Current();
    if (!clan || !socket.IsReady()) {
        LeaveFailed().Raise();
        return;
    }
    socket.Send(std::string(ServerEvents::LeaveClan), Engine::Json{{"clan_id", clan->Id()}});
}

void ClanKickedPlayers::OnLeaveReply(const Engine::Json* reply, const Engine::Json* request) {
    // A message that answers no request of this client (another member's leave).
    if (!request || !request->is_object()) return;
    // A missing reply, one that is not an object and one with an error all count as a failed
    // leave, so Left is raised only for a well-formed reply without an error.
    if (!reply || !reply->is_object() || ClanReplyValues::HasError(reply)) {
        LeaveFailed().Raise();
        return;
    }
    Left().Raise();
}

void ClanKickedPlayers::Kick(const std::string& playerId) {
    // Kicking a listed player again adds no second entry, but it still sends and raises the event
    // again.
    kicked_.insert(playerId);
    Store();
    SendKick(playerId);
    KickRequested().Raise(playerId);
}

void ClanKickedPlayers::SendKick(const std::string& playerId) {
    auto& socket = IClanSocket::Current();
    // Not sent while offline: the id stays listed for the next sign-in.
    if (!socket.IsReady()) return;
    socket.Send(std::string(ServerEvents::KickFromClan),
                Engine::Json{{"player_id", playerId}, {"clan_id", ClansController::CurrentNumericId()}});
}

void ClanKickedPlayers::ResendKicks() {
    if (!Lobby::LobbyController::Instance()) return;
    // A copy, because OnKickReply erases from kicked_, and erasing the element the loop stands on
    // would invalidate its iterator.
    const auto ids = kicked_;
    for (const auto& id : ids) SendKick(id);
}

void ClanKickedPlayers::OnKickReply(const Engine::Json* request) {
    if (!request || !request->is_object()) return;
    // erase returns 1 for a listed id and 0 otherwise, so the store is written only when the set
    // changed. A kick reply with an error also removes the id, as its content is not looked at.
    if (kicked_.erase(ClanReplyValues::PayloadText(request, "player_id"))) Store();
}

void ClanKickedPlayers::Clear() {
    if (kicked_.empty()) return;
    kicked_.clear();
    Store();
}

// The ids are written in sorted order, not in the order of the kicks, because a std::set iterates
// that way.
void ClanKickedPlayers::Store() { ClanStoredIds::Write(kKickedKey, {kicked_.begin(), kicked_.end()}); }

}  // namespace Quillory::Clans
