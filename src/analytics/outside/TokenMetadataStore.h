#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "analytics/outside/TokenMetadata.h"

namespace Quillory::Analytics {

// One TokenMetadata per player, kept in the encrypted preference store (the record holds the token).
class TokenMetadataStore {
public:
    static constexpr const char* KeyPrefix = "Messaging.TokenMetadata-";

    struct Check {
        bool upToDate = false;
        std::string reason;
    };

    static void Save(const std::string& playerId, const TokenMetadata& record);
    static void Delete(const std::string& playerId);
    static std::optional<TokenMetadata> TryLoad(const std::string& playerId);
    // Out of date after two days, or on another version, language or time zone.
    static Check IsUpToDate(const std::string& playerId, const std::string& version, const Engine::DateTime& timestamp,
                            const std::string& language, int32_t timeZone);
    // A missing record raises ArgumentMissingError("tokenMetadata").
    static Check IsUpToDate(const TokenMetadata* record, const std::string& version, const Engine::DateTime& timestamp,
                            const std::string& language, int32_t timeZone);
    // The code up to its first hyphen ("pt-BR" is "pt"); a code that begins with one stays as it is.
    static std::string NormalizeLanguage(const std::optional<std::string>& languageCode);
    static std::optional<std::string> TryGetStoredToken();

    // The current values a record is compared with.
    static std::string CurrentLanguage();
    static int32_t CurrentTimeZone(const Engine::DateTime& utcNow);
};

}  // namespace Quillory::Analytics
