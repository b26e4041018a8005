#pragma once
#include <istream>
#include <string_view>

#include "platform/engine/Json.h"

namespace Engine {

// Shipped documents, read faster than by the library's reader (whose lexer takes a
// character at a time through a token buffer). The tree is the one JsonText::Parse(text, nullptr,
// false) gives: the same values, number kinds, member order and repeated-key rule; text that one
// refuses (malformed or nested too deep) comes back discarded here too.
class JsonDocumentParser {
public:
    static Json Parse(std::string_view text);
    static Json Parse(std::istream& in);
};

}  // namespace Engine
