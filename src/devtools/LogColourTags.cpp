/*
 * Rewrites colour tags in log text into bracket codes such as [FF0000] and [-], and shortens long
 * text. `Convert` takes one opening tag at a time until none is left, looking its name up in a
 * fixed table. On a bad tag it fills `error` and returns the text as converted so far.
 */
#include "devtools/LogColourTags.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Quillory {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kColours{{
    {"red", "FF0000"},
    {"yellow", "FFFF00"},
    {"cyan", "00FFFF"},
    {"white", "FFFFFF"},
    {"orange", "373737"},
    {"lightblue", "ADD8E6"},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // `tolower` needs a value in the unsigned char range; a negative char from UTF-8 text would be
    // undefined behaviour.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Ordinal search ignoring ASCII case.
size_t FindIgnoringCase(const std::string& text, std::string_view what, size_t from = 0) {
    // Lowering keeps the length, so a position found here is valid in the original; `what` must
    // already be lower case.
    const std::string lower = Lower(text);
    return lower.find(what, from);
}

void ReplaceAllIgnoringCase(std::string& text, std::string_view what, std::string_view with) {
    size_t pos = 0;
    while ((pos = FindIgnoringCase(text, what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
}

}  // namespace

std::string_view LogColourTags::CodeOf(std::string_view lowerName) {
    for (const auto& [name, code] : kColours)
        if (name == lowerName) return code;
    return {};
}

std::string LogColourTags::Convert(std::string text, std::string* error) {
    constexpr std::string_view kOpen = "<color";
    // "<color" and the equals sign before the name.
    constexpr size_t kNameStart = kOpen.size() + 1;
    size_t pos;
    while ((pos = FindIgnoringCase(text, kOpen)) != std::string::npos) {
        const size_t end = text.find('>', pos);
        if (end == std::string::npos) {
            if (error) *error = "Color tag without its end";
            return text;
        }
        const size_t tagLength = end - pos + 1;
        // "<color=red>" has length 11 and its name starts at 7, leaving the 3 characters "red";
        // "<color>" has length 7 and gives an empty name, which the table rejects.
        const std::string name = tagLength > kNameStart ? text.substr(pos + kNameStart, tagLength - kNameStart - 1) : "";
        const std::string_view code = CodeOf(Lower(name));
        if (code.empty()) {
            if (error) *error = "Color not presented in dictionary " + name;
            return text;
        }
        // The opening tag must go on each pass, or the loop would find it again.
        text.replace(pos, tagLength, "[" + std::string(code) + "]");
        ReplaceAllIgnoringCase(text, "</color>", "[-]");
    }
    return text;
}

std::string LogColourTags::Cut(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A code point starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Cuts only when a further code point begins, so text of exactly `kShownCharacters` stays
        // whole and no UTF-8 sequence is split.
        if (count == kShownCharacters) return text.substr(0, i) + " ...";
        ++count;
    }
    return text;
}

}  // namespace Quillory
