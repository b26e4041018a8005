#include "crypto/HmacSha1.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

#include "crypto/CryptoError.h"

namespace Crypto {

HmacSha1::Tag HmacSha1::Compute(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    if (key.size() > static_cast<size_t>(INT_MAX)) throw CryptoError("HMAC key too large");
    Tag tag{};
    unsigned int len = 0;
    static const uint8_t kEmpty = 0;  // a valid pointer for empty ranges
    const uint8_t* k = key.empty() ? &kEmpty : key.data();
    const uint8_t* d = data.empty() ? &kEmpty : data.data();
    if (!HMAC(EVP_sha1(), k, static_cast<int>(key.size()), d, data.size(), tag.data(), &len) || len != Size) {
        throw CryptoError("HMAC-SHA1 failed");
    }
    return tag;
}

}  // namespace Crypto
