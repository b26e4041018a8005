/*
 * Compares and wipes byte ranges through OpenSSL, settling empty ranges here so that their
 * possibly null pointers are not passed on.
 */
#include "platform/crypto/ConstantTime.h"

#include <openssl/crypto.h>

namespace Crypto {

bool ConstantTime::Equals(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void ConstantTime::Clear(std::span<uint8_t> bytes) {
    if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
}

}  // namespace Crypto
