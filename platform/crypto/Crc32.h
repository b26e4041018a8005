#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace Crypto {

// CRC-32 (IEEE 802.3, as zlib computes it); `previous` continues an earlier checksum.
class Crc32 {
public:
    static uint32_t Compute(std::span<const uint8_t> data, uint32_t previous = 0);
    static uint32_t Compute(std::string_view text, uint32_t previous = 0);
};

}  // namespace Crypto
