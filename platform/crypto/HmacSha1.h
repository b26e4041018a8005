#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Crypto {

// HMAC with SHA-1 (20-byte tags).
class HmacSha1 {
public:
    static constexpr size_t Size = 20;
    using Tag = std::array<uint8_t, Size>;

    static Tag Compute(std::span<const uint8_t> key, std::span<const uint8_t> data);
};

}  // namespace Crypto
