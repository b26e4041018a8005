#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Routine.h"
#include "platform/services/PushService.h"

namespace Quillory::Analytics {

// Registers the device's push token with the game server. The push service's Android side writes
// a new token into "token.txt" of the files directory; it is sent with "register_push" once the
// client is signed in, and on the server's confirmation moved to "token-sent.txt" and its
// metadata stored. Later starts send again only for a new file or out-of-date metadata.
class FirebaseMessagingFacade {
public:
    struct Statics {
        std::unique_ptr<FirebaseMessagingFacade> instance;
        std::optional<std::string> tokenDir;
    };

    static FirebaseMessagingFacade& Instance();
    static void EnsureInitialized();
    static bool Exists();

    void SendTokenIfNeeded();
    void InvalidateKnownToken();
    std::optional<std::string> TryGetToken() const { return token_; }

    // The token directory with a trailing separator (empty when neither it nor a fallback exists).
    static std::string TokenDir();
    static std::string KnownTokenFilePath();
    static std::string NewTokenFilePath();

private:
    FirebaseMessagingFacade() = default;
    static std::unique_ptr<FirebaseMessagingFacade> Create(const std::string& caller);
    static std::string GetTokenDirNameOrFallback();
    void OnTokenReceived(const std::optional<std::string>& token);
    void OnMessageReceived(const std::optional<Services::PushMessage>& message);
    static Engine::Routine SendTokenIfNeededCoroutine();
    static Engine::Routine SendTokenThenMoveCoroutine(std::string playerId, Engine::DateTime timestamp, std::string language,
                                                      int32_t timeZone, std::string token, std::string tokenFile);

    std::optional<std::string> token_;
};

}  // namespace Quillory::Analytics
