/*
 * Takes conversion data from the tracker callbacks, stores it in the preferences and reports it to
 * the game server over the web socket. Two events lead to a send: data arriving while the player
 * is authorized, and an authorization when data is already stored. Both end in
 * SendConversionDataIfNeeded, which compares the data with the record kept for that player. The
 * record is written only when the server's reply confirms the data, so a failed or unanswered send
 * leaves them due at the next of these events.
 */
#include "analytics/outside/AttributionManager.h"

#include "analytics/outside/AppsFlyerTrackerCallbacks.h"
#include "core/platform/PlayerIdentity.h"
#include "core/platform/StorePlatform.h"
#include "core/settings/Defs.h"
#include "net/AuthorizationManager.h"
#include "net/ServerEvents.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/services/AppsFlyerSdk.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Analytics {

namespace {

// An empty string counts as blank too, as the search finds no character in it.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The keys copied from the conversion data to the top level of the payload. Any other key reaches
// the server only within raw_conversion_data.
constexpr const char* kCopiedKeys[] = {"af_status", "media_source", "af_c_id",     "campaign_id", "campaign",
                                       "af_ad_id",  "af_ad",        "adset_id",    "adset",       "adgroup_id",
                                       "adgroup",   "af_keywords",  "click_time",  "install_time", "af_message",
                                       "android_id", "advertising_id", "idfa"};

// A value's text form: strings as they are, other values as JSON.
std::string TextOf(const Engine::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

AttributionManager& AttributionManager::Instance() {
    auto& s = Engine::World::Current().Statics<AttributionManager>();
    // One manager per world, subscribed to its events as part of its creation.
    if (!s.instance) s.instance = Create();
    return *s.instance;
}

// The subscriptions exist only after the first Instance() call, so this must run before the SDK
// can deliver data; an event raised earlier finds no handler of this class.
void AttributionManager::EnsureCreated() { Instance(); }

std::unique_ptr<AttributionManager> AttributionManager::Create() {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[AttributionManager.Create]");
    AppsFlyerTrackerCallbacks::Instance();
    std::unique_ptr<AttributionManager> m(new AttributionManager());
    // The manager lives as long as its world, whose teardown takes the events with it.
    auto& callbacks = AppsFlyerTrackerCallbacks::S();
    // The handlers look the manager up when the event is raised and do not capture m, which
    // Instance() has yet to store at this point.
    m->receivedToken_ = callbacks.ConversionDataReceived.Add(
        [](AppsFlyerTrackerCallbacks* sender, const std::string& data) { Instance().OnReceivedConversionData(sender, data); }).Detach();
    m->failedToken_ = callbacks.ConversionDataFailed.Add(
        [](AppsFlyerTrackerCallbacks* sender, const std::string& error) { Instance().OnReceivedConversionError(sender, error); }).Detach();
    m->authorizedToken_ = AuthorizationManager::Authorized().Add([] { Instance().OnAuthorized(); }).Detach();
    return m;
}

void AttributionManager::OnReceivedConversionData(AppsFlyerTrackerCallbacks*, const std::string& data) {
    // Blank data is dropped before anything is stored, so an earlier good value stays in the
    // preferences and the cache.
    if (IsBlank(data)) {
        Engine::Debug::LogWarning("[AttributionManager.OnReceivedConversionData] e: IsNullOrWhiteSpace");
        return;
    }
    auto* auth = AuthorizationManager::InstanceOrNull();
    if constexpr (Core::Defs::IsVerboseLogging) {
        Engine::Debug::Log(Engine::Format("[{0}] {1}: {2}, {3}: {4}", "AttributionManager.OnReceivedConversionData",
                                          "authorizationStatus",
                                          auth ? AuthorizationStateName(auth->State()) : "None", "e", data));
    }
    // Stored before the authorization check: data often has to wait for the player to sign in, and
    // OnAuthorized then picks it up from here, even in a later run.
    auto& prefs = PrefsStorage::Instance();
    prefs.SetString(ReceivedKey, data);
    prefs.Save();
    receivedCache_ = data;
    // Not an error, so nothing is logged: the data is stored and OnAuthorized will send it.
    if (!auth || !auth->IsAuthorized()) return;
    std::string id;
    if (!Core::PlayerIdentity::TryGetPlayerId(id)) {
        Engine::Debug::LogWarning("[AttributionManager.OnReceivedConversionData] TryGetId: false");
        return;
    }
    SendConversionDataIfNeeded(id, data, "OnReceivedConversionData");
}

void AttributionManager::OnReceivedConversionError(AppsFlyerTrackerCallbacks*, const std::string& error) {
    Engine::Debug::LogWarning("[AttributionManager.OnReceivedConversionError] " + error);
}

// Sends what was stored before the player was authorized. It also runs when another player signs
// in, and as the sent record is kept per player, the same data is then reported for that player as
// well.
void AttributionManager::OnAuthorized() {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[AttributionManager.OnAuthorized]");
    std::string id;
    if (!Core::PlayerIdentity::TryGetPlayerId(id)) {
        Engine::Debug::LogWarning("[AttributionManager.OnAuthorized] TryGetId: false");
        return;
    }
    std::string data;
    if (!TryLoadConversionDataReceived(data)) {
        if constexpr (Core::Defs::IsVerboseLogging)
            Engine::Debug::Log("[AttributionManager.OnAuthorized] TryLoadConversionDataReceived: false");
        return;
    }
    SendConversionDataIfNeeded(id, data, "OnAuthorized");
}

bool AttributionManager::TryLoadConversionDataReceived(std::string& data) {
    // The cache is filled by OnReceivedConversionData or by the first successful read below, so it
    // matches the stored value.
    if (receivedCache_) {
        data = *receivedCache_;
        return true;
    }
    std::string stored;
    // A missing and a blank entry are treated alike, and neither is cached, so the next call reads
    // the preferences again.
    if (!PrefsStorage::Instance().TryGetString(ReceivedKey, stored) || IsBlank(stored)) return false;
    receivedCache_ = stored;
    data = stored;
    return true;
}

bool AttributionManager::TryLoadConversionDataSent(const std::string& key, std::string& data) {
    // The cache holds one player's record only, so the key must match too. After a change of
    // player the lookup goes to the preferences and the new record replaces the old one.
    if (sentCache_ && sentCacheKey_ == key) {
        data = *sentCache_;
        return true;
    }
    std::string stored;
    if (!PrefsStorage::Instance().TryGetString(key, stored) || IsBlank(stored)) return false;
    sentCache_ = stored;
    sentCacheKey_ = key;
    data = stored;
    return true;
}

void AttributionManager::SendConversionDataIfNeeded(const std::string& userId, const std::string& data,
                                                    const std::string& caller) {
    auto* socket = WebSocketManager::Instance();
    if (!socket) {
        Engine::Debug::LogWarning("[AttributionManager.SendConversionDataIfNeeded] webSocketManager: null");
        return;
    }
    // Nothing is queued for later: the data stays stored, and the next authorization or conversion
    // callback tries again.
    if (!socket->IsReady()) {
        Engine::Debug::LogWarning("[AttributionManager.SendConversionDataIfNeeded] CanSend: false");
        return;
    }
    // Player id "42" gives the key "Attribution.ConversionDataSent-42".
    const std::string key = SentKeyPrefix + userId;
    std::string sent;
    const bool found = TryLoadConversionDataSent(key, sent);
    // The texts are compared as they are, not as JSON, so the same fields in another order count
    // as new data and are sent again.
    if (found && sent == data) {
        if constexpr (Core::Defs::IsVerboseLogging)
            Engine::Debug::Log("[AttributionManager.SendConversionDataIfNeeded] Nothing new to send. userId: " + userId +
                               ", caller: " + caller);
        return;
    }
    if constexpr (Core::Defs::IsVerboseLogging) {
        Engine::Debug::Log(std::string("[AttributionManager.SendConversionDataIfNeeded] ") +
                           (found ? "Sending updated conversion data... userId: " : "Sending new conversion data... userId: ") +
                           userId + ", caller: " + caller);
    }
    SendConversionData(userId, key, data);
}

std::optional<Engine::Json> AttributionManager::BuildPayload(const std::string& data) {
    // Parsing is asked not to throw: bad input comes back as a discarded value. Arrays, numbers
    // and bare strings are refused as well, since the keys are looked up in an object.
    const Engine::Json parsed = Engine::JsonText::Parse(data, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    Engine::Json payload = Engine::Json::object();
    payload["platform"] = std::to_string(static_cast<int32_t>(Core::StorePlatform::Current()));
    payload["raw_conversion_data"] = data;
    payload["apps_flyer_id"] = Services::AppsFlyerSdk::Current().GetAppsFlyerId();
    AnalyticsEvents::AddCommonParameters(payload);
    // Absent, null and empty values are left out, and the rest are sent as text. From
    // {"af_status":"Organic","campaign_id":12,"adset":null,"campaign":""} come af_status "Organic"
    // and campaign_id "12"; adset and campaign are not added. A copied key replaces a common
    // parameter of the same name, as this loop runs last.
    for (const char* key : kCopiedKeys) {
        const auto it = parsed.find(key);
        if (it == parsed.end() || it->is_null()) continue;
        const std::string text = TextOf(*it);
        if (!text.empty()) payload[key] = text;
    }
    return payload;
}

// The caller must have checked that the socket exists and is ready, as neither is tested again
// here.
void AttributionManager::SendConversionData(const std::string& userId, const std::string& key, const std::string& data) {
    auto payload = BuildPayload(data);
    // Data that can't be parsed is never recorded as sent, so this warning returns at each later
    // attempt until new data replaces it.
    if (!payload) {
        Engine::Debug::LogWarning("[AttributionManager.SendConversionDataCoroutine] Failed to deserialize. userId: " + userId +
                                  (Core::Defs::IsVerboseLogging ? ", data: " + data : std::string()));
        return;
    }
    auto* socket = WebSocketManager::Instance();
    Engine::World* world = &Engine::World::Current();
    // The payload is moved into the message and must not be used after this call. The callback
    // takes its own copies of the id, key and data, because the references passed in may be gone
    // when the reply comes.
    const int32_t requestId = socket->SendWithCallback(
        std::string(ServerEvents::UpdatePlayerSource), std::make_shared<Engine::Json>(std::move(*payload)),
        WebSocketCallback([world, userId, key, data](const Engine::Json* reply, const SocketPayload&, const SocketAttachments&) {
            // The reply is handled in the world that sent the message, so the preferences and the
            // manager looked up below belong to it.
            Engine::World::Scope scope(*world);
            // Confirmed only by a reply without an error code; no reply confirms nothing.
            if (!reply) {
                Engine::Debug::LogWarning(Engine::Format("[{0}] {1}: {2}, {3}: {4}", "AttributionManager.SendConversionDataCoroutine+Callback",
                                                         "userId", userId, "errorCode", "no reply"));
                return;
            }
            // The presence of the key alone means failure, whatever its value; even an err_code of
            // 0 leaves the data unconfirmed.
            if (auto it = reply->find("err_code"); it != reply->end()) {
                Engine::Debug::LogWarning(Engine::Format("[{0}] {1}: {2}, {3}: {4}", "AttributionManager.SendConversionDataCoroutine+Callback",
                                                         "userId", userId, "errorCode", it->dump()));
                return;
            }
            auto& prefs = PrefsStorage::Instance();
            // Records the text that was sent, not receivedCache_, which may have changed while the
            // reply was on its way. Newer data then still differs from the record and is sent next
            // time.
            prefs.SetString(key, data);
            prefs.Save();
            auto& self = Instance();
            // Both fields change together, since TryLoadConversionDataSent trusts the text only
            // under its key.
            self.sentCache_ = data;
            self.sentCacheKey_ = key;
        }));
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AttributionManager.SendConversionDataCoroutine] Conversion data sent. userId: " + userId +
                           ", requestId: " + std::to_string(requestId));
    (void)requestId;
}

}  // namespace Quillory::Analytics
