/*
 * Stores one token record per player in the preferences and judges whether it still describes the
 * present state. Records are saved as text under a key made from a prefix and the player id, and
 * text that cannot be parsed is treated like no record. CurrentLanguage and CurrentTimeZone
 * produce the values that callers both compare and store, so a change in either makes existing
 * records look outdated.
 */
#include "analytics/outside/TokenMetadataStore.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "analytics/outside/ArgumentMissingError.h"
#include "core/platform/PlayerIdentity.h"
#include "core/settings/Defs.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/WallClock.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Analytics {

namespace {

// The size test comes first because std::equal reads as many characters from b as a has. The casts
// are needed since tolower is undefined for negative char values.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The localisation table's languages by their codes.
constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"English", "en"},      {"Russian", "ru"},           {"German", "de"},      {"Portuguese (brazil)", "pt-BR"},
    {"Chinese (chinese)", "zh-CN"}, {"ChineseTraditional", "zh-TW"}, {"Spanish", "es"}, {"Korean", "ko"},
    {"French", "fr"},       {"Japanese", "ja"}};

}  // namespace

// Replaces any earlier record of this player, so only the latest confirmed token is remembered.
void TokenMetadataStore::Save(const std::string& playerId, const TokenMetadata& record) {
    auto& prefs = PrefsStorage::Instance();
    prefs.SetString(KeyPrefix + playerId, record.ToString());
    prefs.Save();
}

void TokenMetadataStore::Delete(const std::string& playerId) {
    auto& prefs = PrefsStorage::Instance();
    prefs.RemoveString(KeyPrefix + playerId);
    prefs.Save();
}

// An absent key is read as an empty string, which TryParse turns into no record.
std::optional<TokenMetadata> TokenMetadataStore::TryLoad(const std::string& playerId) {
    return TokenMetadata::TryParse(PrefsStorage::Instance().GetStringOrEmpty(KeyPrefix + playerId));
}

TokenMetadataStore::Check TokenMetadataStore::IsUpToDate(const std::string& playerId, const std::string& version,
                                                         const Engine::DateTime& timestamp, const std::string& language,
                                                         int32_t timeZone) {
    const auto record = TryLoad(playerId);
    if (!record) return {false, "TryParse"};
    return IsUpToDate(&*record, version, timestamp, language, timeZone);
}

TokenMetadataStore::Check TokenMetadataStore::IsUpToDate(const TokenMetadata* record, const std::string& version,
                                                         const Engine::DateTime& timestamp, const std::string& language,
                                                         int32_t timeZone) {
    if (!record) throw ArgumentMissingError("tokenMetadata");
    const bool verbose = Core::Defs::IsVerboseLogging;
    // The values are added only in verbose builds: "version: 1.5, old: 1.4" there, plain "version"
    // otherwise.
    auto reason = [&](const char* word, const std::string& now, const std::string& old) {
        return verbose ? std::string(word) + ": " + now + ", old: " + old : std::string(word);
    };
    // Checks run in the order age, version, language, time zone, and the first mismatch gives the
    // reason. Exactly 48 hours is already too old, one second less is not. A record dated in the
    // future gives a negative difference and passes this test.
    if (timestamp - record->Timestamp() >= Engine::TimeSpan::FromDays(2.0))
        return {false, reason("timestamp", timestamp.ToString("u"), record->Timestamp().ToString("u"))};
    if (version != record->Version()) return {false, reason("version", version, record->Version())};
    if (EqualsIgnoreCase(language, record->Language())) {
        if (timeZone == record->TimeZone()) return {true, ""};
        return {false, reason("timeZone", std::to_string(timeZone), std::to_string(record->TimeZone()))};
    }
    return {false, reason("language", language, record->Language())};
}

// Keeps the part before the first hyphen: "pt-BR" gives "pt". "zh-CN" and "zh-TW" both give "zh",
// so switching between them does not outdate a record. A code starting with a hyphen is returned
// whole.
std::string TokenMetadataStore::NormalizeLanguage(const std::optional<std::string>& languageCode) {
    if (!languageCode) throw ArgumentMissingError("languageCode");
    const auto hyphen = languageCode->find('-');
    if (hyphen != std::string::npos && hyphen >= 1) return languageCode->substr(0, hyphen);
    return *languageCode;
}

std::optional<std::string> TokenMetadataStore::TryGetStoredToken() {
    std::string id;
    if (!Core::PlayerIdentity::TryGetPlayerId(id)) return std::nullopt;
    const auto record = TryLoad(id);
    if (!record) return std::nullopt;
    return record->TryGetToken();
}

// The name must match the table exactly, case included. A name not listed is used in place of a
// code, so it is cut at its first hyphen as well.
std::string TokenMetadataStore::CurrentLanguage() {
    const std::string& name = Localisation::Localization::Language();
    for (const auto& [language, code] : kCodes)
        if (language == name) return NormalizeLanguage(std::string(code));
    return NormalizeLanguage(name);
}

// Takes the offset in force at the given moment, so a daylight saving change can outdate a record.
// Division drops the part hour towards zero: 19800 seconds (+5:30) gives 5, and -12600 (-3:30)
// gives -3.
int32_t TokenMetadataStore::CurrentTimeZone(const Engine::DateTime& utcNow) {
    const int64_t unix = (utcNow.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::TimeSpan::TicksPerSecond;
    return static_cast<int32_t>(Engine::WallClock::LocalOffsetAt(unix) / 3600);
}

}  // namespace Quillory::Analytics
