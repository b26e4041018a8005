/*
 * Computes CRC-32 through zlib; empty input returns `previous` unchanged, because zlib answers a
 * null pointer with its initial value instead.
 */
#include "platform/crypto/Crc32.h"

#include <zlib.h>

namespace Crypto {

uint32_t Crc32::Compute(std::span<const uint8_t> data, uint32_t previous) {
    uLong crc = previous;
    if (!data.empty()) crc = crc32_z(crc, data.data(), data.size());
    return static_cast<uint32_t>(crc);
}

uint32_t Crc32::Compute(std::string_view text, uint32_t previous) {
    return Compute(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), previous);
}

}  // namespace Crypto
