#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory {

// The store's one UTF-8 text form: no byte-order mark, and an invalid byte sequence becomes
// U+FFFD instead of failing, in both directions.
class Utf8Holder {
public:
    static void Encode(std::string_view text, std::vector<uint8_t>& out);
    static std::string Decode(std::span<const uint8_t> bytes);
    static bool IsValid(std::span<const uint8_t> bytes);
};

}  // namespace Quillory
