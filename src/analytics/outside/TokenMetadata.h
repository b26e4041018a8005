#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"

namespace Quillory::Analytics {

// What was sent with a push token for one player: the player, the app version, when, the
// language and the whole hours of the UTC offset, and the token itself.
class TokenMetadata {
public:
    // playerId, version and language are required (ArgumentMissingError names the missing one).
    TokenMetadata(const std::optional<std::string>& playerId, const std::optional<std::string>& version,
                  Engine::DateTime timestamp, const std::optional<std::string>& language, int32_t timeZone,
                  std::optional<std::string> token);

    const std::string& PlayerId() const { return playerId_; }
    const std::string& Version() const { return version_; }
    const Engine::DateTime& Timestamp() const { return timestamp_; }
    const std::string& Language() const { return language_; }
    int32_t TimeZone() const { return timeZone_; }
    std::optional<std::string> TryGetToken() const { return token_; }

    // {"playerId": "..", "version": "..", "timestamp": "yyyy-MM-dd HH:mm:ssZ", "language": "..",
    // "timeZone": N, "token": ".."}: the values escaped as JSON strings.
    std::string ToString() const;
    static std::optional<TokenMetadata> TryParse(const std::string& text);

private:
    std::string playerId_;
    std::string version_;
    Engine::DateTime timestamp_;
    std::string language_;
    int32_t timeZone_ = 0;
    std::optional<std::string> token_;
};

}  // namespace Quillory::Analytics
