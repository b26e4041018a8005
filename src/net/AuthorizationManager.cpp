#include "net/AuthorizationManager.h"

#include <array>

#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "net/AuthorizationSettings.h"
#include "net/AuthorizationState.h"
#include "net/IdentitySwitch.h"
#include "net/KeepAliveSender.h"
#include "net/LogController.h"
#include "net/SecretMask.h"
#include "net/ServerEvents.h"
#include "net/ServerNotifications.h"
#include "net/SignInCodec.h"
#include "net/SignInNeighbours.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {

constexpr std::array<const char*, 11> kStateNames = {
    "None",   "Authorized",          "Unauthorized",          "AuthorizingWithHttp", "AuthorizingWithSessionKey",
    "AuthorizationForbidden", "WaitSocketAuthReponse", "AuthorizationRevoked", "Paused", "QuietAuth",
    "WaitQuietAuthResponse"};

std::string TextOf(const Engine::Json* dict, const char* key, bool& present) {
    std::optional<std::string> v;
    present = SocketDataUtils::TryGetValue(dict, key, v) && v.has_value();
    return v.value_or(std::string());
}

std::optional<std::string> OptionalText(const Engine::Json* dict, const char* key) {
    std::optional<std::string> v;
    if (!SocketDataUtils::TryGetValue(dict, key, v)) return std::nullopt;
    return v;
}

bool HasKey(const Engine::Json* dict, const char* key) {
    return dict && dict->is_object() && dict->contains(key);
}

// 0..2147483646 from the secure generator.
int32_t SecureSeed() {
    std::array<uint8_t, 4> b{};
    for (;;) {
        Crypto::SecureRandom::Fill(b);
        const uint32_t v = (uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]) & 0x7FFFFFFFu;
        if (v != 0x7FFFFFFFu) return static_cast<int32_t>(v);
    }
}

bool ParseBoolText(const std::optional<std::string>& text) {
    if (!text) return false;
    std::string t;
    for (char c : *text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == "true";
}

}  // namespace

const char* AuthorizationStateName(AuthorizationStates state) {
    const auto i = static_cast<size_t>(state);
    return i < kStateNames.size() ? kStateNames[i] : "?";
}

AuthorizationManager::Statics& AuthorizationManager::S() {
    return Engine::World::Current().Statics<AuthorizationManager>();
}

AuthorizationManager& AuthorizationManager::Instance() { return Engine::World::Current().Get<AuthorizationManager>(); }
AuthorizationManager* AuthorizationManager::InstanceOrNull() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Find<AuthorizationManager>() : nullptr;
}

Engine::Event<>& AuthorizationManager::Authorized() { return AuthorizationState::Current().Authorized; }
Engine::Event<>& AuthorizationManager::Deauthorized() { return AuthorizationState::Current().Deauthorized; }

AuthorizationManager::AuthorizationManager() : alive_(std::make_shared<AuthorizationManager*>(this)) {
    keepAlive_ = std::make_unique<KeepAliveSender>();
    std::weak_ptr<AuthorizationManager*> weak = alive_;
    authCallback_ = WebSocketCallback([weak](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        if (auto self = weak.lock()) (*self)->OnSocketAuthReply(data);
    });
    expiredCallback_ = WebSocketCallback([weak](const Engine::Json* data, const SocketPayload&,
                                                const SocketAttachments&) {
        if (auto self = weak.lock()) (*self)->OnExpiredSession(data);
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::Auth), authCallback_);
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::ExpiredSession), expiredCallback_);
    auto& notices = AuthorizationState::Current();
    disconnectToken_ = notices.SocketDisconnected.Add([this](const std::string&) { OnSocketDisconnect(); }).Detach();
    reconnectingToken_ = notices.SocketReconnecting.Add([this](int32_t) { OnSocketReconnecting(); }).Detach();
    errorToken_ = notices.SocketError.Add([this](const std::string&) { OnSocketError(); }).Detach();
}

AuthorizationManager::~AuthorizationManager() {
    *alive_ = nullptr;
    // While the world is torn down nothing is current and its registries go with it.
    auto* w = Engine::World::CurrentOrNull();
    if (!w) return;
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::Auth), authCallback_);
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::ExpiredSession), expiredCallback_);
    auto& notices = AuthorizationState::Current();
    notices.SocketDisconnected.Remove(disconnectToken_);
    notices.SocketReconnecting.Remove(reconnectingToken_);
    notices.SocketError.Remove(errorToken_);
    if (watchdog_) w->Routines().Stop(watchdog_);
    if (httpRequest_) Engine::HttpClient::Of(*w).Cancel(httpRequest_);
}

std::string AuthorizationManager::AuthorizationUrl() {
    const std::string stored = AuthorizationSettings::AuthorizationUrl();
    if (!stored.empty() && IsAcceptableStoredUrl(stored)) return stored;
    return S().defaultAuthorizationUrl;
}

bool AuthorizationManager::IsAcceptableStoredUrl(const std::string& url) {
    // A stored address could send the credentials anywhere: developer builds only, TLS only.
    if (!Core::Defs::IsVerboseLogging) return false;
    constexpr std::string_view scheme = "https://";
    return url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0 &&
           url.find_first_of("/?#", scheme.size()) != scheme.size();
}

void AuthorizationManager::SetState(AuthorizationStates state) {
    const AuthorizationStates old = state_;
    state_ = state;
    if (AnyLog() && old != state) Log(std::string("state ") + AuthorizationStateName(old) + " -> " + AuthorizationStateName(state));
    if (old == AuthorizationStates::Authorized && state != AuthorizationStates::Authorized)
        AuthorizationState::Current().Leave();
}

bool AuthorizationManager::HttpRequestInFlight() const {
    return httpRequest_ != 0 && Engine::HttpClient::Current().IsInFlight(httpRequest_);
}

const std::string& AuthorizationManager::UniqueId() {
    if (!uniqueId_) {
        auto& n = SignInNeighbours::Current();
        uniqueId_ = n.localPlayerId ? n.localPlayerId() : std::string();
    }
    return *uniqueId_;
}

const std::string& AuthorizationManager::Secret() {
    if (!secret_) {
        auto& prefs = PrefsStorage::Instance();
        std::string value;
        if (!prefs.TryGetString(kSecretKey, value)) {
            value.clear();
            prefs.SetString(kSecretKey, value);
        }
        secret_ = value;
    }
    return *secret_;
}

void AuthorizationManager::SetSecret(const std::string& secret) {
    secret_ = secret;
    PrefsStorage::Instance().SetString(kSecretKey, secret);
}

void AuthorizationManager::Restart() {
    if (state_ == AuthorizationStates::Paused) SetState(AuthorizationStates::Unauthorized);
    auto& routines = Engine::World::Current().Routines();
    if (watchdog_) routines.Stop(watchdog_);
    retryTimer_ = -1.0f;
    watchdog_ = routines.Start(Watchdog(), nullptr);
}

void AuthorizationManager::Pause() {
    if (auto* ws = WebSocketManager::Instance()) ws->SetUrl(std::string());
    SetState(AuthorizationStates::Paused);
}

void AuthorizationManager::Forbid() {
    if (auto* ws = WebSocketManager::Instance()) ws->SetUrl(std::string());
    SetState(AuthorizationStates::AuthorizationForbidden);
}

void AuthorizationManager::RetryAfter(float seconds) {
    if (state_ == AuthorizationStates::AuthorizationRevoked) {
        if (auto* ws = WebSocketManager::Instance()) ws->Close();
        return;
    }
    retryTimer_ = seconds;
    if (state_ != AuthorizationStates::QuietAuth) SetState(AuthorizationStates::Unauthorized);
}

void AuthorizationManager::SetCredentials(const std::optional<std::string>& id, const std::string& secret) {
    uniqueId_ = id.value_or(std::string());
    SetSecret(secret);
    socketUrl_.clear();
    // Our own close raises no disconnect event, yet the open session was the old identity's: end it as a
    // disconnect would, or the client stays signed in on a closed socket and never signs in again.
    OnSocketDisconnect();
}

void AuthorizationManager::StartQuiet() {
    if (state_ != AuthorizationStates::Paused) return;
    SetState(AuthorizationStates::QuietAuth);
    Restart();
}

Engine::Routine AuthorizationManager::Watchdog() {
    const Engine::WaitForSeconds period{WatchdogSeconds * S().shortWaitScale};
    co_await period;
    for (;;) {
        if (state_ != AuthorizationStates::Authorized) {
            for (;;) {
                auto* ws = WebSocketManager::Instance();
                const bool idleConnection = ws && ws->IsIdle();
                if (retryTimer_ < 0.0f && idleConnection) {
                    co_await Engine::NextFrame{};
                    continue;
                }
                if (retryTimer_ >= 0.0f) {
                    while (retryTimer_ >= 0.0f) {
                        retryTimer_ -= Engine::Time::unscaledDeltaTime();
                        co_await Engine::NextFrame{};
                    }
                    continue;
                }
                break;
            }
            while (quietFailureDelay_ > 0.0f) {
                quietFailureDelay_ -= Engine::Time::unscaledDeltaTime();
                co_await Engine::NextFrame{};
            }
            switch (state_) {
                case AuthorizationStates::None:
                case AuthorizationStates::Unauthorized:
                case AuthorizationStates::QuietAuth:
                case AuthorizationStates::AuthorizationRevoked:
                    TryAuthorize();
                    break;
                default:
                    break;
            }
        }
        co_await period;
    }
}

void AuthorizationManager::ConnectSocket(const std::string& url) {
    auto& ws = WebSocketManager::EnsureInstance();
    ws.SetUrl(url);
    ws.Connect();
}

void AuthorizationManager::TryAuthorize() {
    if (state_ == AuthorizationStates::QuietAuth) {
        if (token_.empty() || socketUrl_.empty()) {
            Pause();
            S().QuietAuthorizationFailed.Raise();
            return;
        }
        auto* ws = WebSocketManager::Instance();
        if (!ws || !ws->HasUrl()) {
            ConnectSocket(socketUrl_);
            return;
        }
        SendSocketAuth();
        return;
    }
    if (!token_.empty() && !socketUrl_.empty()) {
        SetState(AuthorizationStates::AuthorizingWithSessionKey);
        auto* ws = WebSocketManager::Instance();
        if (!ws || !ws->HasUrl()) ConnectSocket(socketUrl_);
        SendSocketAuth();
        return;
    }
    if (HttpRequestInFlight()) return;
    SetState(AuthorizationStates::AuthorizingWithHttp);
    SendHttpAuth();
}

void AuthorizationManager::SendSocketAuth() {
    auto* ws = WebSocketManager::Instance();
    if (!ws || !ws->IsOpen()) {
        RetryAfter(0.5f * S().shortWaitScale);
        return;
    }
    auto& n = SignInNeighbours::Current();
    auto payload = std::make_shared<Engine::Json>(Engine::Json::object());
    auto& p = *payload;
    p["uniq_id"] = UniqueId();
    p["hash"] = Secret();
    p["device"] = n.DeviceUniqueId();
    p["token"] = token_;
    p["return"] = n.signInAnswer ? n.signInAnswer(token_) : std::string();
    p["platform"] = std::to_string(Core::StorePlatform::RuntimePlatformCode());
    p["device_model"] = n.deviceModel;
    p["ram"] = std::to_string(n.ramMegabytes);
    if (!(n.hasRegistration && n.hasRegistration())) p["get_reg_ver"] = 1;
    if (!Core::Defs::HasStoredLocation()) p["get_country"] = 1;
    if (Core::Defs::IsVerboseLogging) p["dev"] = 1;
    if (n.addAnalyticsParameters) n.addAnalyticsParameters(p);
    if (AnyLog()) Log("socket auth " + SecretMask::MaskedDump(p));
    const bool quiet = state_ == AuthorizationStates::QuietAuth;
    ws->Send(std::string(ServerEvents::Auth), payload);
    SetState(quiet ? AuthorizationStates::WaitQuietAuthResponse : AuthorizationStates::WaitSocketAuthReponse);
}

int32_t AuthorizationManager::ApplySocketAuthReply(const Engine::Json* data) {
    if (!data || !data->is_object()) return 1;
    if (HasKey(data, "err_code")) {
        int32_t code = 0;
        if (!SocketDataUtils::TryGetValue(data, "err_code", code)) {
            Engine::Debug::LogError("[AuthorizationManager.OnSocketAuthReply] unreadable err_code");
            return 1;
        }
        return code;
    }
    auto& n = SignInNeighbours::Current();
    if (auto id = OptionalText(data, "id")) {
        if (n.setLocalPlayerId) n.setLocalPlayerId(*id);
        uniqueId_ = *id;
    }
    if (auto secret = OptionalText(data, "secret")) SetSecret(*secret);
    if (n.setRegistration) n.setRegistration(OptionalText(data, "reg_ver"), OptionalText(data, "reg_time"));
    const auto country = OptionalText(data, "country");
    const auto continent = OptionalText(data, "continent");
    if (country || continent) Core::Defs::StoreLocation(country, continent);
    country_ = country.value_or(std::string());
    const bool newPlayer = ParseBoolText(OptionalText(data, "new_player"));
    if (n.setNewPlayer) n.setNewPlayer(newPlayer);
    if (newPlayer) {
        if (n.reloadProgressSlots) n.reloadProgressSlots();
        PrefsStorage::Instance().SetString("OldPurchased", std::string());
    }
    if (auto time = OptionalText(data, "time")) S().ServerTimeReceived.Raise(*time);
    return 0;
}

void AuthorizationManager::OnSocketAuthReply(const Engine::Json* data) {
    if (AnyLog()) Log("auth reply " + (data ? SecretMask::MaskedDump(*data) : std::string("null")));
    const int32_t code = ApplySocketAuthReply(data);
    if (code == 0) {
        if (state_ == AuthorizationStates::WaitQuietAuthResponse) S().QuietAuthorizationSucceeded.Raise();
        SetState(AuthorizationStates::Authorized);
        AuthorizationState::Current().EnterAuthorized();
        httpRequest_ = 0;
        return;
    }
    if (code == ErrorTokenRevoked) {
        token_.clear();
        if (state_ == AuthorizationStates::WaitQuietAuthResponse) {
            Pause();
            S().QuietAuthorizationFailed.Raise();
            return;
        }
        SetState(AuthorizationStates::AuthorizationRevoked);
        RetryAfter(1.0f * S().shortWaitScale);
        return;
    }
    SetState(AuthorizationStates::Unauthorized);
    RetryAfter(1.0f * S().shortWaitScale);
}

void AuthorizationManager::OnExpiredSession(const Engine::Json* data) {
    int32_t reason = 0;
    SocketDataUtils::TryGetValue(data, "reason", reason);
    if (reason == 1) Pause();
    else Forbid();
}

void AuthorizationManager::OnSocketDisconnect() {
    if (state_ != AuthorizationStates::AuthorizationForbidden) Pause();
    if (auto* ws = WebSocketManager::Instance()) ws->Close();
}

void AuthorizationManager::OnSocketReconnecting() {
    if (state_ != AuthorizationStates::AuthorizationForbidden && state_ != AuthorizationStates::Paused) RetryAfter(1.0f * S().shortWaitScale);
}

void AuthorizationManager::OnSocketError() {
    if (state_ == AuthorizationStates::QuietAuth || state_ == AuthorizationStates::WaitQuietAuthResponse) {
        quietFailureDelay_ = 1.0f * S().shortWaitScale;
        Pause();
        S().QuietAuthorizationFailed.Raise();
    }
    if (auto* ws = WebSocketManager::Instance()) ws->Close();
}

void AuthorizationManager::SendHttpAuth() {
    auto& n = SignInNeighbours::Current();
    std::string id = UniqueId();
    std::string hash = Secret();
    bool switched = IdentitySwitch::Take();
    if (n.takeAutoUnban && n.takeAutoUnban()) {
        switched = true;
        if (n.bannedIdentity) {
            if (auto banned = n.bannedIdentity()) IdentitySwitch::SetProposed(banned->first, banned->second);
        }
    }
    if (switched) {
        if (n.clearRegistration) n.clearRegistration(id);
        if (IdentitySwitch::PlayerId()) id = *IdentitySwitch::PlayerId();
        if (IdentitySwitch::Secret()) hash = *IdentitySwitch::Secret();
    }
    std::string deviceId = n.DeviceUniqueId();
    if (PrefsStorage::Instance().GetInt32OrDefault(kGiftsKey, 0) > 1) deviceId = "RT4E-" + deviceId;
    SignInCodec::Fields fields = {
        {"uniq_id", id},
        {"hash", hash},
        {"device_id", deviceId},
        {"device_model", n.deviceModel},
        {"cpu_model", n.cpuModel},
        {"cpu_frequency", std::to_string(n.cpuFrequency)},
        {"cpu_cores", std::to_string(n.cpuCores)},
        {"ram", std::to_string(n.ramMegabytes)},
        {"platform", std::to_string(Core::StorePlatform::RuntimePlatformCode())},
        {"version", Core::VersionController::AppVersion},
    };
    if (switched) fields.emplace_back("new_id", "1");
    fields.emplace_back("id_seed", std::to_string(SecureSeed()));

    std::vector<uint8_t> body;
    try {
        body = SignInCodec::Encode(fields);
    } catch (const SignInCodecError& e) {
        Engine::Debug::LogError(std::string("[AuthorizationManager.SendHttpAuth] ") + e.what());
        RetryAfter(1.0f * S().shortWaitScale);
        return;
    }
    const std::string url = AuthorizationUrl();
    if (AnyLog()) {
        Engine::Json shown = Engine::Json::object();
        for (const auto& [k, v] : fields) shown[k] = v;
        Log("http auth " + url + " " + SecretMask::MaskedDump(shown));
    }
    auto request = Engine::HttpRequest::PostBytes(url, std::move(body), "application/json");
    request.connectTimeoutSeconds = ConnectTimeoutSeconds;
    request.timeoutSeconds = RequestTimeoutSeconds;
    request.keepAlive = false;
    request.disableCache = true;
    std::weak_ptr<AuthorizationManager*> weak = alive_;
    httpRequest_ = Engine::HttpClient::Current().Send(std::move(request), [weak](const Engine::HttpResponse& r) {
        if (auto self = weak.lock(); self && *self) (*self)->OnHttpAuthReply(r);
    });
}

void AuthorizationManager::OnHttpAuthReply(const Engine::HttpResponse& response) {
    switch (state_) {
        case AuthorizationStates::Authorized:
        case AuthorizationStates::AuthorizingWithSessionKey:
        case AuthorizationStates::WaitSocketAuthReponse:
        case AuthorizationStates::Paused:
            return;
        default:
            break;
    }
    if (!response.hasResponse) {
        if (AnyLog()) Log("http auth failed: " + response.error);
        RetryAfter(1.0f * S().shortWaitScale);
        return;
    }
    if (!response.IsSuccess()) {
        if (AnyLog()) Log(Engine::Format("http auth status {0}: {1}", response.status, response.Text()));
        OnHttpRejected(nullptr);
        return;
    }
    Engine::Json reply;
    try {
        reply = SignInCodec::Decode(response.body);
    } catch (const SignInCodecError& e) {
        Engine::Debug::LogError(std::string("[AuthorizationManager.OnHttpAuthReply] ") + e.what());
        RetryAfter(1.0f * S().shortWaitScale);
        return;
    }
    if (AnyLog()) Log("http auth reply " + SecretMask::MaskedDump(reply));
    bool present = false;
    const std::string serverTime = TextOf(&reply, "server_time", present);
    if (present) S().ServerTimeReceived.Raise(serverTime);
    IdentitySwitch::SetProposed(OptionalText(&reply, "player_id"), OptionalText(&reply, "hash"));
    accountBlocked_ = false;
    PrefsStorage::Instance().SetInt32(kEasyKey, 0);
    if (HasKey(&reply, "err_code")) {
        int32_t code = 0;
        SocketDataUtils::TryGetValue(&reply, "err_code", code);
        if (code == ErrorRetryLater) {
            OnHttpRetryLater();
        } else if (code == ErrorRejected) {
            OnHttpRejected(&reply);
        } else if (code == ErrorAccountBlocked) {
            Pause();
            PrefsStorage::Instance().SetInt32(kEasyKey, 3);
            accountBlocked_ = true;
            S().AccountBlocked.Raise();
        } else {
            RetryAfter(1.0f * S().shortWaitScale);
        }
        return;
    }
    socketUrl_ = TextOf(&reply, "url", present);
    token_ = TextOf(&reply, "token", present);
    ConnectSocket(socketUrl_);
    RetryAfter(0.0f);
    httpRetriesLeft_ = HttpRetries;
}

void AuthorizationManager::OnHttpRetryLater() {
    if (httpRetriesLeft_ <= 0) {
        OnHttpRejected(nullptr);
        return;
    }
    --httpRetriesLeft_;
    RetryAfter(S().retryLaterSeconds);
}

void AuthorizationManager::OnHttpRejected(const Engine::Json* reply) {
    Forbid();
    auto& notices = ServerNotifications::Instance();
    if (!reply) {
        notices.Set(true, -1.0f);
    } else {
        bool critical = false;
        const Engine::Json* notification = nullptr;
        if (SocketDataUtils::TryGetValue(reply, "notification", notification) && notification) {
            SocketDataUtils::TryGetValue(notification, "critical", critical);
        } else if (auto text = OptionalText(reply, "notification")) {
            // A codec reply carries texts only: the notice arrives as JSON text.
            const auto parsed = Engine::JsonText::Parse(*text, nullptr, false);
            if (!parsed.is_discarded()) SocketDataUtils::TryGetValue(&parsed, "critical", critical);
        }
        notices.Set(critical, -1.0f);
    }
    PrefsStorage::Instance().SetInt32(kEasyKey, 0);
}

bool AuthorizationManager::AnyLog() { return LogController::AnyLogEnabled(); }

void AuthorizationManager::Log(const std::string& text) {
    LogController::AddMessage(nullptr, {"[AuthorizationManager] ", text});
}

}  // namespace Quillory
