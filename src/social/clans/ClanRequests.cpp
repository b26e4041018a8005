/*
 * Fetches other clans by id and keeps them in cache_. RequestClans sends the ids, OnClanInfo
 * stores the parsed clans and raises the events, and OnShortClan later replaces or patches cached
 * entries without raising any. The events belong to the current world rather than to this object.
 * Replies also bring the list of clans the player has asked to join into line with the server.
 */
#include "social/clans/ClanRequests.h"

#include <algorithm>

#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Debug.h"
#include "social/clans/ClanDeltaApplier.h"
#include "social/clans/ClanReplyValues.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansService.h"
#include "social/clans/DeltaClanParser.h"
#include "social/clans/IClanSocket.h"
#include "social/clans/ShortServerClan.h"

namespace Quillory::Clans {

namespace {
ClanRequests::Statics& S() { return Engine::World::Current().Statics<ClanRequests>(); }
}  // namespace

Engine::Event<>& ClanRequests::Finished() { return S().Finished; }
Engine::Event<const ClanRequests::ClanMap&>& ClanRequests::ClansReceived() { return S().ClansReceived; }
Engine::Event<const std::string&>& ClanRequests::Failed() { return S().Failed; }

// The handlers capture this, which is why the class cannot be copied: a copied handler would still
// call the first object.
ClanRequests::ClanRequests() {
    infoHandler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnClanInfo(data);
    });
    shortHandler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        OnShortClan(data);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::GetClanInfo), infoHandler_);
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::GetShortClan), shortHandler_);
}

std::shared_ptr<Clan> ClanRequests::Cached(const std::string& clanId) const {
    const auto it = cache_.find(clanId);
    return it == cache_.end() ? nullptr : it->second;
}

void ClanRequests::RequestClans(const std::vector<int32_t>& ids) {
    std::vector<std::string> texts;
    texts.reserve(ids.size());
    for (const int32_t id : ids) texts.push_back(std::to_string(id));
    RequestClans(std::move(texts));
}

// A socket that is not ready raises Failed at once, and nothing is queued for later.
void ClanRequests::RequestClans(std::vector<std::string> ids) {
    auto& socket = IClanSocket::Current();
    if (!socket.IsReady()) {
        Failed().Raise("fail");
        return;
    }
    // Empty ids are removed before sending. If none remain, the request ends here as an empty
    // success, with both events raised before this call returns.
    ids.erase(std::remove(ids.begin(), ids.end(), std::string()), ids.end());
    if (ids.empty()) {
        Finished().Raise();
        ClansReceived().Raise(ClanMap{});
        return;
    }
    socket.Send(std::string(ServerEvents::GetClanInfo),
                Engine::Json{{"clan_ids", ids}, {"clan_id", ClansController::CurrentNumericId()}});
}

void ClanRequests::OnClanInfo(const Engine::Json* reply) {
    if (!reply || !reply->is_object() || ClanReplyValues::HasError(reply)) {
        Failed().Raise("fail");
        return;
    }
    ClanMap received;
    auto& joins = ClansService::Instance().JoinRequests();
    if (const auto data = reply->find("data"); data != reply->end() && data->is_array()) {
        for (const auto& entry : *data) {
            ShortServerClan parser;
            auto clan = entry.is_object() ? parser.Parse(&entry) : nullptr;
            // One bad entry does not fail the reply; the clans around it are still cached and
            // delivered.
            if (!clan) {
                Engine::Debug::LogError("[ClanRequests] a \"get_clan_info\" entry that does not parse is skipped");
                continue;
            }
            // The cache is filled before the events are raised, so a listener can already find
            // these clans through Cached.
            cache_[clan->Id()] = clan;
            received[clan->Id()] = clan;
            const auto hasRequest = ClanReplyValues::Int(&entry, "has_request");
            // The server's 0 drops the asked mark unless a request to that clan is still outgoing,
            // as the answer may predate it. A missing "has_request" equals neither 0 nor 1 and
            // leaves the mark alone.
            if (hasRequest == 0 && joins.IsAsked(clan->Id()) && !joins.HasOutgoingFor(clan->Id()))
                joins.RemoveAsked(clan->Id());
            else if (hasRequest == 1)
                joins.AddAsked(clan->Id());
        }
    }
    Finished().Raise();
    ClansReceived().Raise(received);
}

void ClanRequests::OnShortClan(const Engine::Json* message) {
    if (!message || !message->is_object()) {
        Engine::Debug::LogError("[ClanRequests] a \"get_short_clan\" message that is no dictionary is ignored");
        return;
    }
    const auto full = message->find("full");
    const bool isFull = full != message->end() && full->is_boolean() && full->get<bool>();
    for (const auto& [key, value] : message->items()) {
        if (key == "full" || !value.is_object()) continue;
        // A full message carries whole clans under "clan" and may add new ids to the cache. An
        // entry that does not parse leaves the cached clan as it was.
        if (isFull) {
            const auto core = value.find("clan");
            if (core == value.end() || !core->is_object()) continue;
            ShortServerClan parser;
            if (auto clan = parser.Parse(&*core)) cache_[key] = std::move(clan);
            continue;
        }
        const auto it = cache_.find(key);
        // A delta holds only changes, so without a cached clan there is nothing to apply it to.
        if (it == cache_.end()) continue;
        ClanDeltaApplier applier(it->second);
        applier.Apply(&value, DeltaClanParser::Sections(&value));
        // The applier's clan is stored back because it may be a different object; none at all
        // removes the id. The loop walks the message, not the cache, so erasing here does not
        // disturb it.
        if (applier.Clan()) it->second = applier.Clan();
        else cache_.erase(it);
    }
}

}  // namespace Quillory::Clans
