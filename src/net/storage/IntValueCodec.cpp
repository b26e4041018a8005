/*
 * Converts an integer to and from the four bytes that the shared Aead encrypts, most significant
 * byte first, so stored values do not depend on the machine's byte order.
 */
#include "net/storage/IntValueCodec.h"

#include <algorithm>
#include <array>

namespace Quillory {

bool IntValueCodec::DecryptCore(std::span<const uint8_t> blob, int32_t& value, std::span<const uint8_t> ad) {
    value = 0;
    // Room for the largest plaintext the blob can hold, never less than the 4 bytes read.
    plain_.resize(std::max<size_t>(4, blob.size() - Aead::MinBlobSize));
    size_t written = 0;
    // An authentic blob with fewer than four plaintext bytes is refused too, and value stays 0.
    if (!aead().TryDecrypt(blob, plain_, written, ad) || written < 4) return false;
    // The bytes 00 00 01 2C give 256 + 44 = 300.
    value = static_cast<int32_t>((uint32_t{plain_[0]} << 24) | (uint32_t{plain_[1]} << 16) |
                                 (uint32_t{plain_[2]} << 8) | uint32_t{plain_[3]});
    return true;
}

void IntValueCodec::EncryptCore(const int32_t& value, std::span<uint8_t> destination, size_t& written,
                                std::span<const uint8_t> ad) {
    // Unsigned, so negative values split cleanly: -2 becomes FF FF FF FE.
    const auto v = static_cast<uint32_t>(value);
    const std::array<uint8_t, 4> bytes = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                                          static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    aead().Encrypt(bytes, destination, written, ad);
}

}  // namespace Quillory
