#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory {

// Conversions of slot data-tree values under the invariant culture, with the general converter's
// rules: null is 0 (false), booleans are 1 and 0, floating values round half to even, texts are
// parsed as plain integers (white space and a sign allowed). A value that cannot be converted
// throws std::runtime_error with the reason.
class SlotValue {
public:
    static int32_t ToInt32(const Engine::Json& value);
    static int64_t ToInt64(const Engine::Json& value);
    // Any non-zero number is true; texts "True" and "False" in any case.
    static bool ToBool(const Engine::Json& value);
    // The value's text form: texts as they are, numbers and booleans in their invariant form,
    // null empty, lists and dictionaries as JSON.
    static std::string Text(const Engine::Json& value);
    // The text as a 32-bit (64-bit) integer, nothing when it is not one.
    static std::optional<int32_t> TryInt32(const Engine::Json& value);
    static std::optional<int64_t> TryInt64(const Engine::Json& value);
    // A decimal dictionary key as a 32-bit integer; throws when it is not one.
    static int32_t KeyToInt32(const std::string& key);
};

}  // namespace Quillory
