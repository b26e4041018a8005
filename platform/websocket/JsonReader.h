#pragma once
#include <string_view>

#include "platform/engine/Json.h"

namespace Engine {

// Reads JSON text straight from the received buffer into a value. A text without escapes is copied
// in one piece (scanned eight bytes at a time) instead of byte by byte. Accepts what the library's
// strict parser accepts, with one difference: an unpaired UTF-16 surrogate escape, which
// JavaScript peers may send, becomes U+FFFD instead of failing the whole document.
class JsonReader {
public:
    enum class Result { Ok, NotJson, TooDeep };

    // Arrays and objects may nest `maxDepth` deep; deeper documents are refused before they are built.
    static Result Read(std::string_view text, int maxDepth, Json& out);
};

}  // namespace Engine
