/*
 * Tracks the friend requests this player sent and what became of them. The table is loaded from
 * PrefsStorage, then changed by replies to SendInvite, by the server's "outcoming" lists and by
 * rejections. Changes made by these handlers are followed by FriendsController::SaveSentInvites,
 * and ExpireRejected later drops old rejections. Times in memory are Unix seconds; in the stored
 * JSON they are UTC text, so TimeText and ParseTime must stay in step.
 */
#include "social/friends/OutgoingFriendInvites.h"

#include <chrono>
#include <cstdio>

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Friends {

namespace {

// ISO 8601 in UTC, the way the JSON writer writes a date-time.
std::string TimeText(int64_t unix) {
    using namespace std::chrono;
    const sys_seconds t{seconds{unix}};
    // floor rounds towards the past, so the remainder is a valid time of day even before 1970.
    // 90061 seconds give day 1 and 01:01:01, written as 1970-01-02T01:01:01Z.
    const auto days = floor<std::chrono::days>(t);
    const year_month_day ymd{days};
    const hh_mm_ss hms{t - days};
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long long>(hms.hours().count()), static_cast<long long>(hms.minutes().count()),
                  static_cast<long long>(hms.seconds().count()));
    return buf;
}

bool ParseTime(const std::string& text, int64_t& out) {
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Text after the seconds, such as a fraction or a zone, is ignored, and the time is read as
    // UTC. On failure out is left as it was.
    if (std::sscanf(text.c_str(), "%d-%u-%uT%u:%u:%u", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    using namespace std::chrono;
    const year_month_day ymd{year{y}, month{mo}, day{d}};
    // The calendar check refuses dates such as 30 February; a second of 60 is let through for leap
    // seconds.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return false;
    out = sys_days{ymd}.time_since_epoch().count() * 86400 + h * 3600 + mi * 60 + s;
    return true;
}

}  // namespace

Engine::Event<>& OutgoingFriendInvites::SentInvitesExpired() {
    return Engine::World::Current().Statics<OutgoingFriendInvites>().SentInvitesExpired;
}

OutgoingFriendInvites::OutgoingFriendInvites() : SentInvites(Parse(PrefsStorage::Instance().GetStringOrEmpty(kStoredKey))) {}

tsl::ordered_map<std::string, SentInvite> OutgoingFriendInvites::Parse(const std::string& text) {
    tsl::ordered_map<std::string, SentInvite> table;
    if (text.empty()) return table;
    const auto json = Engine::JsonText::Parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::Debug::LogError("[Friends] the stored sent invitations are unreadable; starting empty");
        return table;
    }
    // A bad entry is skipped on its own, so one unreadable record does not cost the others. The
    // status must be checked before the cast to SentStatus.
    for (const auto& [id, v] : json.items()) {
        if (!v.is_object() || !v.contains("status") || !v["status"].is_number_integer()) continue;
        const int32_t status = v["status"].get<int32_t>();
        if (status < 0 || status > 2) continue;
        SentInvite invite{static_cast<SentStatus>(status), 0};
        if (!v.contains("time") || !v["time"].is_string() || !ParseTime(v["time"].get<std::string>(), invite.time)) continue;
        table[id] = invite;
    }
    return table;
}

// Writes the shape Parse reads: id to an integer "status" and a text "time". Change both together.
Engine::Json OutgoingFriendInvites::ToJson() const {
    Engine::Json out = Engine::Json::object();
    for (const auto& [id, invite] : SentInvites)
        out[id] = Engine::Json{{"status", static_cast<int32_t>(invite.status)}, {"time", TimeText(invite.time)}};
    return out;
}

// The pointer leads into the table, so use it before SentInvites is next changed.
const SentInvite* OutgoingFriendInvites::TryGetSent(const std::string& id) const {
    const auto it = SentInvites.find(id);
    return it == SentInvites.end() ? nullptr : &it->second;
}

void OutgoingFriendInvites::RegisterCallbacks() {
    On("friend_request", &OutgoingFriendInvites::OnEvent);
    // IncomingFriendInvites listens to the same topic; that class reads "incoming" and OnInvites
    // reads "outcoming".
    On("friend_invites", &OutgoingFriendInvites::OnInvites);
    On("outcoming_invite_rejected", &OutgoingFriendInvites::OnRejected);
}

void OutgoingFriendInvites::ClearPending() {
    FriendsListService::ClearPending();
    if (!FriendsController::InRealtimeRoom()) Subscribe(kTopic);
}

void OutgoingFriendInvites::SendInvite(const std::string& id, SuggestionOrigin origin, ResultCallback callback) {
    // The callback is not called in this case, so a caller cannot count on hearing back.
    if (id.empty() || !FriendsTransport::Get().IsReady()) return;
    const int32_t reqId = Send("friend_request", Engine::Json{{"whom", id}, {"type", 0}, {"origin", static_cast<int32_t>(origin)}});
    Remember(reqId, std::move(callback));
}

uint32_t OutgoingFriendInvites::HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments&) {
    return Conclude(reply, sent, [this](const Engine::Json& payload) {
        // The id comes from the request that was sent, not from the reply.
        const auto id = payload.contains("whom") ? IdText(payload["whom"]) : std::string();
        auto& incoming = IncomingFriendInvites::Instance().Invites;
        // If that player had already asked us, the two requests meet: the invitation is removed
        // and the id joins the friends list at once. Otherwise the request is noted as Sent with
        // the server's time.
        if (incoming.count(id)) {
            incoming.erase(id);
            FriendsList::Instance().FriendIds.insert(id);
        } else if (!id.empty()) {
            SentInvites[id] = SentInvite{SentStatus::Sent, FriendsController::ServerNow()};
        }
        FriendsController::SaveSentInvites();
    });
}

void OutgoingFriendInvites::OnInvites(const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
    if (!data || !data->is_object() || !data->contains("outcoming")) return;
    const auto& list = (*data)["outcoming"];
    if (list.is_array()) {
        const int64_t now = FriendsController::ServerNow();
        const bool delta = data->contains("delta") && (*data)["delta"] == 1;
        if (delta) {
            tsl::ordered_set<std::string> listed;
            for (const auto& e : list)
                if (e.is_object() && e.contains("id")) listed.insert(IdText(e["id"]));
            // Records already rejected keep their time, so their expiry does not start over. The
            // change goes through it.value() because this map's iterators give read-only access to
            // second.
            for (auto it = SentInvites.begin(); it != SentInvites.end(); ++it)
                if (it->second.status == SentStatus::Sent && !listed.count(it->first))
                    it.value() = SentInvite{SentStatus::Rejected, now};
        }
        for (const auto& e : list) {
            if (!e.is_object() || !e.contains("id")) continue;
            const auto id = IdText(e["id"]);
            // A known id keeps its record, including its status and time; only unseen ids that are
            // not friends are added.
            if (id.empty() || SentInvites.count(id) || FriendsController::IsFriend(id)) continue;
            SentInvites[id] = SentInvite{SentStatus::Sent, now};
        }
        FriendsController::SaveSentInvites();
    }
    RaiseChanged();
}

void OutgoingFriendInvites::OnRejected(const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
    if (data && data->is_object() && data->contains("id")) {
        if (const auto id = IdText((*data)["id"]); !id.empty()) {
            // Written whether or not the request was on record, and the time is set anew, so the
            // life of the rejection counts from this message.
            SentInvites[id] = SentInvite{SentStatus::Rejected, FriendsController::ServerNow()};
            FriendsController::SaveSentInvites();
        }
    }
    RaiseChanged();
}

void OutgoingFriendInvites::ExpireRejected(int64_t now, bool inMatch) {
    // During a match nothing is removed; overdue records go at the first call outside one.
    if (inMatch) return;
    bool removed = false;
    for (auto it = SentInvites.begin(); it != SentInvites.end();) {
        // The limit is inclusive: with a life of 60 seconds, a rejection at 1000 goes once now
        // reaches 1060. Records with another status do not expire here.
        if (it->second.status == SentStatus::Rejected && it->second.time + kRejectedLifeSeconds <= now) {
            // erase returns the next element, so the iterator advances only in the other branch.
            it = SentInvites.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (!removed) return;
    // Saved and announced once, after the loop, so listeners see the finished table and cannot
    // disturb the iteration.
    FriendsController::SaveSentInvites();
    SentInvitesExpired().Raise();
}

}  // namespace Quillory::Friends
