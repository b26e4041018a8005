/*
 * Builds and sends a change of the player's clan parameters, then reports the reply through the
 * Saved and Failed events in the current world's statics. Send compares the wanted values with the
 * clan the controller holds at that moment. Replies are not matched by id: each reply to this
 * server event goes through OnReply, whichever caller sent the change.
 */
#include "social/clans/ClanEditRequest.h"

#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClansController.h"
#include "social/clans/IClanSocket.h"

namespace Quillory::Clans {

namespace {
ClanEditRequest::Statics& S() { return Engine::World::Current().Statics<ClanEditRequest>(); }
}  // namespace

Engine::Event<bool>& ClanEditRequest::Saved() { return S().Saved; }
Engine::Event<int32_t>& ClanEditRequest::Failed() { return S().Failed; }

ClanEditRequest::ClanEditRequest() {
    handler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload& request,
                                        const SocketAttachments&) { OnReply(data, request.get()); });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::ChangeClanParams), handler_);
}

Engine::Json ClanEditRequest::Payload(const Clan& clan, const std::string& name, const std::string& country,
                                      const std::string& slogan, std::optional<int32_t> logo,
                                      std::optional<Clan::ClanType> type, std::optional<int32_t> limit,
                                      const std::string& leaderMessage, std::optional<int32_t> minimumRank) {
    // With a held clan named "Foxes" of type Public, passing "Foxes" and Private yields just
    // "clan_id" and "type". Empty texts and empty optionals mean no change, so this request cannot
    // clear a text.
    Engine::Json p{{"clan_id", clan.NumericId()}};
    if (!name.empty() && name != clan.Name()) p["name"] = name;
    if (!country.empty() && country != clan.Country) p["country"] = country;
    if (!slogan.empty() && slogan != clan.Slogan()) p["slogan"] = slogan;
    if (logo && *logo != clan.LogoIndex()) p["logo"] = *logo;
    if (!leaderMessage.empty() && leaderMessage != clan.LeaderMessage) p["leader_message"] = leaderMessage;
    // An equal number is still sent while the clan has no minimum set, so choosing 0 then makes it
    // an explicit minimum.
    if (minimumRank && (*minimumRank != clan.MinimumRank() || !clan.HasMinimumRank())) p["min_rank"] = *minimumRank;
    if (type && *type != clan.Type()) p["type"] = static_cast<int32_t>(*type);
    if (limit && *limit != clan.Limit()) p["limit"] = *limit;
    return p;
}

void ClanEditRequest::Send(const std::string& name, const std::string& country, const std::string& slogan,
                           std::optional<int32_t> logo, std::optional<Clan::ClanType> type,
                           std::optional<int32_t> limit, const std::string& leaderMessage,
                           std::optional<int32_t> minimumRank) {
    const auto clan = ClansController::CurrentClan();
    if (!clan || !IClanSocket::Current().IsReady()) {
        // Raised before Send returns, so a caller must subscribe first to hear it.
        Failed().Raise(ClanErrorTexts::kOwnFailure);
        return;
    }
    IClanSocket::Current().Send(std::string(ServerEvents::ChangeClanParams),
                                Payload(*clan, name, country, slogan, logo, type, limit, leaderMessage, minimumRank));
}

void ClanEditRequest::OnReply(const Engine::Json* reply, const Engine::Json* request) {
    if (!reply || !reply->is_object()) {
        Failed().Raise(ClanErrorTexts::kOwnFailure);
        return;
    }
    // Errors are checked before the limit, so a refused limit change still raises Failed, while a
    // successful one raises neither event.
    if (ClanReplyValues::HasError(reply)) {
        Failed().Raise(static_cast<int32_t>(ClanReplyValues::IntOr(reply, "err_code", ClanErrorTexts::kOwnFailure)));
        return;
    }
    // No caller changes the limit; such a reply has no defined reaction.
    if (request && request->is_object() && request->contains("limit")) {
        Engine::Debug::LogWarning("[ClanEditRequest] a reply to a change of the member limit is ignored");
        return;
    }
    // The flag is false for every save reported here.
    Saved().Raise(false);
}

}  // namespace Quillory::Clans
