#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Crypto {

// PBKDF2 (RFC 8018) with HMAC-SHA1 as the pseudo-random function.
class Pbkdf2 {
public:
    static std::vector<uint8_t> HmacSha1(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                         int iterations, size_t length);
};

}  // namespace Crypto
