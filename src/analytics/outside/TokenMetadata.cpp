/*
 * Converts a token record to one line of JSON text and back. ToString writes the text by hand with
 * each string escaped, and TryParse accepts it only if all the required fields can be read, giving
 * nothing instead of throwing on bad input. The constructor is stricter and throws when a required
 * value is absent.
 */
#include "analytics/outside/TokenMetadata.h"

#include "analytics/outside/ArgumentMissingError.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Analytics {

namespace {

// Dumping through the JSON library adds the surrounding quotes and escapes the content, so a quote
// mark inside a player id cannot break the text.
std::string Quoted(const std::string& s) { return Engine::Json(s).dump(); }

// A value's text form: strings as they are, numbers and the rest as JSON.
std::optional<std::string> TextOf(const Engine::Json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Accepts an optional sign and digits only, so "+3" gives 3, while "-", "3.5" and " 3" give
// nothing.
std::optional<int32_t> ParseInt(const std::string& s) {
    if (s.empty()) return std::nullopt;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // Checked after every digit, which keeps the 64-bit value from overflowing on long input.
        // The limit is one above the largest int32_t so that "-2147483648" passes; the positive
        // "2147483648" is turned away after the sign is applied.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (s[0] == '-') v = -v;
    if (v > 2147483647LL) return std::nullopt;
    return static_cast<int32_t>(v);
}

}  // namespace

TokenMetadata::TokenMetadata(const std::optional<std::string>& playerId, const std::optional<std::string>& version,
                             Engine::DateTime timestamp, const std::optional<std::string>& language, int32_t timeZone,
                             std::optional<std::string> token)
    : timestamp_(timestamp), timeZone_(timeZone), token_(std::move(token)) {
    if (!playerId) throw ArgumentMissingError("playerId");
    if (!version) throw ArgumentMissingError("version");
    if (!language) throw ArgumentMissingError("language");
    playerId_ = *playerId;
    version_ = *version;
    language_ = *language;
}

std::string TokenMetadata::ToString() const {
    std::string out = "{\"playerId\": " + Quoted(playerId_) + ", \"version\": " + Quoted(version_) +
                      ", \"timestamp\": " + Quoted(timestamp_.ToString("u")) + ", \"language\": " + Quoted(language_) +
                      ", \"timeZone\": " + std::to_string(timeZone_);
    // The key is left out when there is no token, and TryParse reads that absence back as no
    // token. An empty token is still written.
    if (token_) out += ", \"token\": " + Quoted(*token_);
    return out + "}";
}

std::optional<TokenMetadata> TokenMetadata::TryParse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const Engine::Json doc = Engine::JsonText::Parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto playerId = TextOf(doc, "playerId");
    const auto version = TextOf(doc, "version");
    const auto language = TextOf(doc, "language");
    const auto stamp = TextOf(doc, "timestamp");
    const auto zone = TextOf(doc, "timeZone");
    if (!playerId || !version || !language || !stamp || !zone) return std::nullopt;
    // The text form holds whole seconds, so a reloaded timestamp can be up to a second earlier
    // than the one saved.
    const auto timestamp = Engine::DateTime::Parse(*stamp);
    const auto timeZone = ParseInt(*zone);
    if (!timestamp || !timeZone) return std::nullopt;
    return TokenMetadata(playerId, version, *timestamp, language, *timeZone, TextOf(doc, "token"));
}

}  // namespace Quillory::Analytics
