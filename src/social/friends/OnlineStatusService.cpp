/*
 * Publishes the player's own presence and caches that of watched players. Own changes go from
 * SetStatus, at once or through Tick, to SendUpdate, which sends just the fields that differ from
 * what the server is expected to hold; OnUpdateReply then moves an answered payload from pending_
 * to acknowledged_. Other players' statuses come in through OnPlayerOnline and are read with
 * StatusOf. A new authorization starts both sides again, with a full update and a fresh
 * subscription.
 */
#include "social/friends/OnlineStatusService.h"

#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "platform/localisation/Localization.h"
#include "modes/GlobalGameModeInfo.h"
#include "net/AuthorizationManager.h"
#include "net/AuthorizationState.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsTransport.h"

namespace Quillory::Friends {

OnlineStatusService::Statics& OnlineStatusService::S() { return Engine::World::Current().Statics<OnlineStatusService>(); }

OnlineStatusService& OnlineStatusService::Instance() {
    auto& s = S();
    if (!s.instance) {
        // The instance is stored before Start() runs, because Start() can already send; code
        // reached from there that calls Instance() gets this object and not a second one.
        s.instance = std::make_unique<OnlineStatusService>();
        s.instance->Start();
    }
    return *s.instance;
}

OnlineStatusService* OnlineStatusService::Existing() {
    auto* s = Engine::World::Current().Find<Statics>();
    return s ? s->instance.get() : nullptr;
}

// The event lives in the world's Statics and not in the service, so listeners can connect without
// creating the service.
Engine::Event<>& OnlineStatusService::StatusesUpdated() { return S().StatusesUpdated; }

const char* OnlineStatusService::StatusKey(OnlineStatus status) {
    switch (status) {
        case OnlineStatus::Offline: return "key_0606";
        case OnlineStatus::Online: return "key_0324";
        case OnlineStatus::InLobby: return "key_0238";
        case OnlineStatus::InClan: return "key_0709";
        case OnlineStatus::InGame: return "key_0239";
        // None, InCharacters and InFriends have no caption of their own and end here.
        default: return "";
    }
}

std::string OnlineStatusService::StatusText(OnlineStatus status) { return Localisation::Localization::Get(StatusKey(status)); }

OnlineStatusService::OnlineStatusService() = default;

void OnlineStatusService::Start() {
    WebSocketCallbacks::AddCallback(kTopic, WebSocketCallback([this](const Engine::Json* d, const SocketPayload&,
                                                                     const SocketAttachments&) { OnPlayerOnline(d); }));
    WebSocketCallbacks::AddCallback("update_player_online",
                                    WebSocketCallback([this](const Engine::Json* d, const SocketPayload&,
                                                             const SocketAttachments&) { OnUpdateReply(d); }));
    (void)AuthorizationState::Current().Authorized.Add([this] { OnAuthorized(); });
    // The handler above hears later authorizations; this covers one that happened before the
    // service was made.
    if (AuthorizationState::Current().IsAuthorized()) OnAuthorized();
}

OnlineStatus OnlineStatusService::StatusOf(const std::string& id) const {
    if (id.empty() || id == MyPlayerInfo::PlayerId()) return OnlineStatus::None;
    const auto it = statuses_.find(id);
    if (it == statuses_.end()) return OnlineStatus::None;
    const auto& v = it->second;
    if (!v.contains("online_status") || !v["online_status"].is_number_integer()) return OnlineStatus::None;
    // Read as 64 bits so that a huge number cannot wrap into the valid range: 4294967299 cut to 32
    // bits would pass as 3, InLobby. The upper bound 7 is InGame and has to follow the enum if it
    // grows.
    const auto n = v["online_status"].get<int64_t>();
    return n >= 0 && n <= 7 ? static_cast<OnlineStatus>(n) : OnlineStatus::None;
}

Engine::Json OnlineStatusService::BuildUpdate() const {
    Engine::Json u = Engine::Json::object();
    u["online_status"] = static_cast<int32_t>(own_);
    // Outside a match these keys are left out, not blanked. Difference walks only the keys built
    // here, so they are then not compared either.
    if (own_ == OnlineStatus::InGame) {
        const auto selection = Modes::GlobalGameModeInfo::Selection();
        u["game_mode"] = static_cast<int32_t>(Modes::GlobalGameModeInfo::CurrentGameMode());
        const auto* room = Realtime::RealtimeClient::Instance().CurrentRoom();
        u["room_name"] = room ? room->name : std::string();
        u["map"] = selection ? selection->Map : std::string();
    }
    const auto version = Core::VersionController::CurrentVersion().ToString();
    u["version"] = version;
    u["protocol"] = version;
    u["platform"] = std::to_string(static_cast<int32_t>(Core::StorePlatform::Current()));
    auto* auth = AuthorizationManager::InstanceOrNull();
    u["country"] = auth ? auth->Country() : std::string();
    u["type_device"] = 2;
    u["rank"] = Player::MyPlayerInfo::Level();
    return u;
}

// With both tables empty nothing is expected of the server, so the next Difference holds every
// field.
void OnlineStatusService::Fresh() {
    acknowledged_ = Engine::Json::object();
    pending_.clear();
}

void OnlineStatusService::OnAuthorized() {
    Fresh();
    own_ = OnlineStatus::InLobby;
    SendFull();
    if (!watched_.empty()) {
        std::vector<std::string> again(watched_.begin(), watched_.end());
        // Watch skips ids already in watched_, so without this clear nothing would be subscribed
        // again. The copy above keeps the ids.
        watched_.clear();
        Watch(again);
    }
}

void OnlineStatusService::SetStatus(OnlineStatus status, bool delayed) {
    // Any new call drops a waiting change, even when the status turns out to equal own_. A delayed
    // InLobby followed within three seconds by an immediate InGame is therefore never sent.
    delayed_.reset();
    if (delayed) {
        delayed_ = std::make_pair(status, kDelaySeconds);
        return;
    }
    if (status == own_) return;
    own_ = status;
    SendUpdate();
}

void OnlineStatusService::Tick(float dt) {
    if (!delayed_) return;
    delayed_->second -= dt;
    // Starting from 3.0, ticks of 0.5 reach 0.0 on the sixth, and that tick sends.
    if (delayed_->second > 0.0f) return;
    own_ = delayed_->first;
    delayed_.reset();
    // own_ may have been this status already; the difference is then empty unless other fields
    // changed, and an empty one is not sent.
    SendUpdate();
}

void OnlineStatusService::SendUpdate() {
    if (needFull_) {
        needFull_ = false;
        SendFull();
        return;
    }
    auto diff = Difference();
    if (!diff.empty()) SendPayload(std::move(diff));
}

void OnlineStatusService::SendFull() {
    Fresh();
    SendPayload(BuildUpdate());
}

void OnlineStatusService::SendPayload(Engine::Json payload) {
    const int32_t reqId = FriendsTransport::Get().Send("update_player_online", payload);
    // An update that got -1 is not recorded, so its fields still count as different and go out
    // with the next update.
    if (reqId != -1) pending_[reqId] = std::move(payload);
}

Engine::Json OnlineStatusService::Difference() const {
    Engine::Json diff = Engine::Json::object();
    const auto fresh = BuildUpdate();
    // Against what the server will hold once the updates in flight arrive, in the order sent: a
    // change back to the confirmed value while another is unanswered must still go out.
    Engine::Json expected = acknowledged_;
    // With 3 confirmed and 7 in flight, expected is 7, so going back to 3 yields a difference.
    // Later request ids overwrite earlier ones.
    for (const auto& [reqId, payload] : pending_) {
        for (const auto& [key, value] : payload.items()) expected[key] = value;
    }
    for (const auto& [key, value] : fresh.items()) {
        const auto it = expected.find(key);
        if (it == expected.end()) {
            diff[key] = value;
        } else if (it->is_null()) {
            // A field the server is expected to hold as null is left alone, whatever its fresh
            // value.
            continue;
        } else if (it->is_string()) {
            if (!value.is_string() || value.get<std::string>() != it->get<std::string>()) diff[key] = value;
        } else {
            int32_t a = 0, b = 0;
            // Numbers are compared through their text, so 12 and "12" count as equal. If either
            // side does not parse as an integer, the field is not sent.
            if (SocketDataUtils::TryParseInt(it->dump(), a) && SocketDataUtils::TryParseInt(value.is_string() ? value.get<std::string>() : value.dump(), b) && a != b)
                diff[key] = value;
        }
    }
    return diff;
}

void OnlineStatusService::OnUpdateReply(const Engine::Json* data) {
    if (!data || !data->is_object()) return;
    if (data->contains("err_code")) {
        Fresh();
        // Nothing is sent from here; the full update waits for the next SendUpdate.
        needFull_ = true;
        return;
    }
    const auto it = data->find("req_id");
    const auto found = it != data->end() && it->is_number_integer() ? pending_.find(it->get<int32_t>()) : pending_.end();
    if (found == pending_.end()) {
        // A reply that matches no pending request gives no sure base to compare with, so the next
        // update carries every field.
        Fresh();
        return;
    }
    // Only the fields of the answered request become confirmed. The merge precedes the erase
    // because found points into pending_.
    for (const auto& [key, value] : found->second.items()) acknowledged_[key] = value;
    pending_.erase(found);
}

void OnlineStatusService::Watch(const std::vector<std::string>& ids) {
    Engine::Json list = Engine::Json::array();
    const auto me = MyPlayerInfo::PlayerId();
    for (const auto& id : ids) {
        if (id == me || watched_.count(id)) continue;
        // Inserting while looping also drops duplicates within ids.
        watched_.insert(id);
        list.push_back(id);
    }
    if (!list.empty()) FriendsTransport::Get().Subscribe(kTopic, Engine::Json{{"list", list}});
}

void OnlineStatusService::Unwatch(const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    // Only the watch ends; the cached status stays, and StatusOf goes on returning it.
    for (const auto& id : ids) watched_.erase(id);
    FriendsTransport::Get().Unsubscribe(kTopic, Engine::Json{{"list", ids}});
}

void OnlineStatusService::UnwatchAll() {
    watched_.clear();
    FriendsTransport::Get().Unsubscribe(kTopic, Engine::Json{{"list", Engine::Json::array({"-1"})}});
}

void OnlineStatusService::OnPlayerOnline(const Engine::Json* data) {
    if (data && data->is_object()) {
        for (const auto& [id, value] : data->items()) {
            if (id == "req_id" || id == "sid") continue;
            // An object without "online_status" keeps the earlier status, while a value that is
            // not an object, such as null, removes the player's entry.
            if (value.is_object()) {
                auto& entry = statuses_[id];
                if (!entry.is_object()) entry = Engine::Json::object();
                if (value.contains("online_status")) entry["online_status"] = value["online_status"];
            } else {
                statuses_.erase(id);
            }
        }
    }
    // Raised even when the message was empty or unusable, so listeners must not take it as proof
    // of a change.
    S().StatusesUpdated.Raise();
}

}  // namespace Quillory::Friends
