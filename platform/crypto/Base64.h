#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Crypto {

// Base64 with the standard alphabet and padding, no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> data);
    // Strict: length a multiple of four, padding only at the end, no other characters.
    static bool TryDecode(std::string_view text, std::vector<uint8_t>& out);
};

}  // namespace Crypto
