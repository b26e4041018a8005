#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Engine {

// Text to JSON for everything read from outside (server replies, stored values, downloaded and
// shipped documents). The library's parser is iterative, but copying, comparing and writing a tree
// recurse once per level, so a document nested thousands deep overflows the stack later, far from
// where it came in. Such text is refused here, the same way as malformed text.
class JsonText {
public:
    // Far above any document of the game, far below what the recursive paths survive.
    static constexpr std::size_t kMaxDepth = 200;

    // Whether no array or object of the text nests deeper than maxDepth (strings are skipped).
    static bool WithinDepth(std::string_view text, std::size_t maxDepth = kMaxDepth);

    // As the library's parse(text): throws its parse_error on malformed or too deep text.
    template <class J = Json>
    static J Parse(std::string_view text) {
        if (!WithinDepth(text)) throw TooDeep();
        return J::parse(text);
    }
    // As the library's parse(text, nullptr, allowExceptions): discarded instead of a throw.
    template <class J = Json>
    static J Parse(std::string_view text, std::nullptr_t, bool allowExceptions) {
        if (!WithinDepth(text)) {
            if (allowExceptions) throw TooDeep();
            return J(J::value_t::discarded);
        }
        return J::parse(text, nullptr, allowExceptions);
    }
    template <class J = Json>
    static J Parse(std::istream& in, std::nullptr_t, bool allowExceptions) {
        return Parse<J>(ReadAll(in), nullptr, allowExceptions);
    }

    // The rest of the stream, read in blocks.
    static std::string ReadAll(std::istream& in);

private:
    static Json::parse_error TooDeep();
};

}  // namespace Engine
