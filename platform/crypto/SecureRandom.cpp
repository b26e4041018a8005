/*
 * Fills a byte range from OpenSSL's generator, in pieces of at most INT_MAX bytes because
 * RAND_bytes takes an int length.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "platform/crypto/CryptoError.h"

namespace Crypto {

void SecureRandom::Fill(std::span<uint8_t> out) {
    while (!out.empty()) {
        const size_t n = std::min<size_t>(out.size(), INT_MAX);
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) throw CryptoError("the random generator failed");
        out = out.subspan(n);
    }
}

}  // namespace Crypto
