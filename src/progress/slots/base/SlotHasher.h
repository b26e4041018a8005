#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Quillory {

// The canonical text of a slot data tree and its MD5 hash, byte-identical to the server's:
// dictionary keys in ordinal UTF-16 order, each key followed by its value, list elements in order,
// scalars in their invariant text form, no separators.
class SlotHasher {
public:
    static std::string CanonicalText(const Engine::Json& value);
    // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
    static std::string Hash(std::string_view text);
    // Ordinal comparison of two key texts by UTF-16 code units: negative, zero or positive.
    static int CompareKeyAsString(std::string_view a, std::string_view b);
    // A single-precision number as the tree holds it: the double whose text is the float's
    // 7-digit invariant text, so the canonical text shows what the float shows.
    static Engine::Json FloatValue(float f);

private:
    static void Walk(const Engine::Json& value, std::string& out);
};

}  // namespace Quillory
