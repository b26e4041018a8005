/*
 * Measures nesting on the raw text before a tree is built from it, and reads streams whole.
 */
#include "platform/engine/JsonText.h"

#include <cstddef>

#include "platform/engine/Debug.h"

namespace Engine {

// Brackets are counted, not matched, so malformed text can pass; with maxDepth 2, [[1]] passes and
// [[[ stops at its third bracket.
bool JsonText::WithinDepth(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // An escaped quote must not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

Json::parse_error JsonText::TooDeep() {
    Debug::LogError("[Json] text nested deeper than " + std::to_string(kMaxDepth) + " levels refused");
    return Json::parse_error::create(101, 0, "nested deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
}

std::string JsonText::ReadAll(std::istream& in) {
    std::string text;
    // The last, short block fails the read but still has a count; without that second test the
    // tail would be lost.
    char block[16384];
    while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace Engine
