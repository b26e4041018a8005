/*
 * Turns optional text into numbers and booleans for the parse rules. The number parses hand the
 * text to AnyStyleNumber and count absent text as a failure. A failed parse still overwrites the
 * output with zero or false, so callers must go by the returned flag.
 */
#include "progress/data/Parser.h"

#include <cmath>

#include "platform/engine/AnyStyleNumber.h"

namespace DataSystem::Parsing {

using Engine::AnyStyleNumber;

bool Parser::TryParseInt(const std::optional<std::string>& text, int32_t& value) {
    auto v = text ? AnyStyleNumber::ParseInt32(*text) : std::nullopt;
    value = v.value_or(0);
    return v.has_value();
}

bool Parser::TryParseFloat(const std::optional<std::string>& text, float& value) {
    auto v = text ? AnyStyleNumber::ParseFloat(*text) : std::nullopt;
    value = v.value_or(0.0f);
    return v.has_value();
}

bool Parser::TryParseDouble(const std::optional<std::string>& text, double& value) {
    auto v = text ? AnyStyleNumber::ParseDouble(*text) : std::nullopt;
    value = v.value_or(0.0);
    return v.has_value();
}

bool Parser::TryParseDecimal(const std::optional<std::string>& text, double& value) {
    auto v = text ? AnyStyleNumber::ParseDouble(*text) : std::nullopt;
    // Decimals have no infinity or NaN and overflow past about 7.9E+28.
    if (!v || !std::isfinite(*v) || std::fabs(*v) >= 79228162514264337593543950336.0) {
        // A finite number outside the range fails too: "1E+30" gives zero and false.
        value = 0.0;
        return false;
    }
    value = *v;
    return true;
}

bool Parser::TryParseBool(const std::optional<std::string>& text, bool& value) {
    value = false;
    if (!text) return false;
    std::string_view s = *text;
    // The set is fixed here rather than taken from the locale; a NUL at either end is trimmed like
    // white space.
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0'; };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    // `word` must be in lower case, as only the text's ASCII capitals are folded: " TRUE" is
    // trimmed, then matches "true".
    auto equals = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t i = 0; i < s.size(); ++i) {
            const char c = s[i] >= 'A' && s[i] <= 'Z' ? char(s[i] - 'A' + 'a') : s[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) {
        value = true;
        return true;
    }
    // The value is already false, so the result alone tells "false" from unreadable text.
    return equals("false");
}

}  // namespace DataSystem::Parsing
