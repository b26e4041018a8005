#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"

namespace Engine {
struct HttpResponse;
}

namespace Quillory {

class KeepAliveSender;

enum class AuthorizationStates : int32_t {
    None = 0,
    Authorized = 1,
    Unauthorized = 2,
    AuthorizingWithHttp = 3,
    AuthorizingWithSessionKey = 4,
    AuthorizationForbidden = 5,
    WaitSocketAuthReponse = 6,
    AuthorizationRevoked = 7,
    Paused = 8,
    QuietAuth = 9,
    WaitQuietAuthResponse = 10,
};
const char* AuthorizationStateName(AuthorizationStates state);

// Signs the client in: over HTTP (a socket address and a one-time token), then over the socket
// with "auth". Only the socket reply authorises. A watchdog routine retries once per second; the
// server's session notices and the socket's connection notices move the state. One per world.
class AuthorizationManager {
public:
    struct Statics {
        Engine::Event<> AccountBlocked;
        Engine::Event<> QuietAuthorizationFailed;
        Engine::Event<> QuietAuthorizationSucceeded;
        Engine::Event<const std::string&> ServerTimeReceived;
        // The built-in sign-in address; the composition may point it elsewhere (a local server).
        std::string defaultAuthorizationUrl = kDefaultAuthorizationUrl;
        // The wait after the server's "retry later" answer.
        float retryLaterSeconds = RetryLaterSeconds;
        // Scales the watchdog's period and the short retry waits; tests against a local server
        // shorten them, the game keeps 1.
        float shortWaitScale = 1.0f;
    };

    static constexpr int32_t ErrorTokenRevoked = 1419;
    static constexpr int32_t ErrorAccountBlocked = 1402;
    static constexpr int32_t ErrorRejected = 3000;
    static constexpr int32_t ErrorRetryLater = 4000;
    static constexpr int32_t HttpRetries = 2;
    static constexpr float RetryLaterSeconds = 20.0f;
    static constexpr float WatchdogSeconds = 1.0f;
    static constexpr float ConnectTimeoutSeconds = 40.0f;
    static constexpr float RequestTimeoutSeconds = 60.0f;
    static constexpr const char* kDefaultAuthorizationUrl = "https://auth.quillory.game/auth_v2/";
    static constexpr const char* kSecretKey = "authorization.session-secret";
    static constexpr const char* kEasyKey = "easy";
    static constexpr const char* kGiftsKey = "gfts";

    AuthorizationManager();
    ~AuthorizationManager();
    AuthorizationManager(const AuthorizationManager&) = delete;
    AuthorizationManager& operator=(const AuthorizationManager&) = delete;

    static AuthorizationManager& Instance();
    static AuthorizationManager* InstanceOrNull();
    static Statics& S();

    static Engine::Event<>& Authorized();
    static Engine::Event<>& Deauthorized();
    static Engine::Event<>& AccountBlocked() { return S().AccountBlocked; }
    static Engine::Event<>& QuietAuthorizationFailed() { return S().QuietAuthorizationFailed; }
    static Engine::Event<>& QuietAuthorizationSucceeded() { return S().QuietAuthorizationSucceeded; }
    static Engine::Event<const std::string&>& ServerTimeReceived() { return S().ServerTimeReceived; }
    static void SetDefaultAuthorizationUrl(const std::string& url) { S().defaultAuthorizationUrl = url; }
    // The stored operator address in a developer build when it is https; else the built-in one.
    static std::string AuthorizationUrl();
    static bool IsAcceptableStoredUrl(const std::string& url);

    AuthorizationStates State() const { return state_; }
    bool IsAuthorized() const { return state_ == AuthorizationStates::Authorized; }
    void SetState(AuthorizationStates state);

    void Restart();
    void Pause();
    void Forbid();
    void RetryAfter(float seconds);
    void SetCredentials(const std::optional<std::string>& id, const std::string& secret);
    void StartQuiet();

    const std::string& Token() const { return token_; }
    void SetToken(const std::string& v) { token_ = v; }
    const std::string& SocketUrl() const { return socketUrl_; }
    void SetSocketUrl(const std::string& v) { socketUrl_ = v; }
    bool IsAccountBlocked() const { return accountBlocked_; }
    void SetIsAccountBlocked(bool v) { accountBlocked_ = v; }
    const std::string& Country() const { return country_; }
    void SetCountry(const std::string& v) { country_ = v; }
    const std::string& UniqueId();
    void SetUniqueId(const std::string& v) { uniqueId_ = v; }
    const std::string& Secret();
    void SetSecret(const std::string& secret);
    float RetryTimer() const { return retryTimer_; }
    void SetRetryTimer(float v) { retryTimer_ = v; }
    int32_t HttpRetriesLeft() const { return httpRetriesLeft_; }
    bool HttpRequestInFlight() const;

    // Reply handlers (public for the socket layer and tests).
    void OnSocketAuthReply(const Engine::Json* data);
    void OnExpiredSession(const Engine::Json* data);
    void OnSocketDisconnect();
    void OnSocketReconnecting();
    void OnSocketError();
    void OnHttpAuthReply(const Engine::HttpResponse& response);

    // Runs every watchdog step in this frame (for a caller that cannot wait for the next second).
    void TryAuthorize();

private:
    Engine::Routine Watchdog();
    void SendSocketAuth();
    void SendHttpAuth();
    int32_t ApplySocketAuthReply(const Engine::Json* data);
    void OnHttpRetryLater();
    void OnHttpRejected(const Engine::Json* reply);
    void ConnectSocket(const std::string& url);
    static bool AnyLog();
    static void Log(const std::string& text);

    AuthorizationStates state_ = AuthorizationStates::None;
    float retryTimer_ = -1.0f;
    float quietFailureDelay_ = 0.0f;
    std::string token_;
    std::string socketUrl_;
    bool accountBlocked_ = false;
    std::string country_;
    int32_t httpRetriesLeft_ = HttpRetries;
    std::optional<std::string> uniqueId_;
    std::optional<std::string> secret_;
    uint64_t httpRequest_ = 0;
    Engine::RoutineHandle watchdog_;
    std::unique_ptr<KeepAliveSender> keepAlive_;
    WebSocketCallback authCallback_;
    WebSocketCallback expiredCallback_;
    Engine::Event<const std::string&>::Token disconnectToken_ = 0;
    Engine::Event<int32_t>::Token reconnectingToken_ = 0;
    Engine::Event<const std::string&>::Token errorToken_ = 0;
    std::shared_ptr<AuthorizationManager*> alive_;
};

}  // namespace Quillory
