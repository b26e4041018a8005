/*
 * Removes bracketed markup tags from a text, pass by pass, leaving other brackets in place.
 */
#include "core/tools/NicknameText.h"

#include <array>
#include <cctype>
#include <string_view>

namespace Quillory {

namespace {

bool AllHex(std::string_view s) {
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    // An empty text does not count as hexadecimal.
    return !s.empty();
}

constexpr std::array<std::string_view, 16> kStyleTags = {"b", "/b", "i", "/i", "u", "/u", "s", "/s",
                                                         "sub", "/sub", "sup", "/sup", "c", "/c", "-", "/url"};

}  // namespace

bool NicknameText::IsMarkupTag(const std::string& inner) {
    std::string lower;
    for (char c : inner) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (auto t : kStyleTags) {
        if (lower == t) return true;
    }
    // Two, six or eight hex digits count as a tag, so [ff0000] is removed while [fff] stays.
    if ((lower.size() == 2 || lower.size() == 6 || lower.size() == 8) && AllHex(lower)) return true;
    return lower.rfind("url=", 0) == 0;
}

std::string NicknameText::StripMarkup(const std::string& text) {
    std::string current = text;
    // Again until nothing changes: removing one tag must not join the pieces of another.
    for (;;) {
        std::string out;
        out.reserve(current.size());
        bool changed = false;
        for (size_t i = 0; i < current.size();) {
            if (current[i] == '[') {
                const size_t close = current.find(']', i + 1);
                // An unclosed or unknown bracket is kept as plain text. Only that one character is
                // copied, so a tag starting inside it is still found.
                if (close != std::string::npos && IsMarkupTag(current.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    changed = true;
                    continue;
                }
            }
            out.push_back(current[i++]);
        }
        if (!changed) return out;
        // The text "[[b]b]" becomes "[b]" in the first pass and empty in the second. Each changing
        // pass shortens the text, so the loop ends.
        current = std::move(out);
    }
}

}  // namespace Quillory
