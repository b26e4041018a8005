/*
 * Derives `length` bytes from a password and a salt with OpenSSL's PBKDF2, after checking the
 * arguments.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/crypto/CryptoError.h"

namespace Crypto {

std::vector<uint8_t> Pbkdf2::HmacSha1(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                      int iterations, size_t length) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    // Both sizes are cast to int below, so larger ones must stop here. The output may be at most
    // 1,048,576 bytes.
    if (password.size() > INT_MAX || salt.size() > INT_MAX || length > 1u << 20) {
        throw CryptoError("PBKDF2 input too large");
    }
    std::vector<uint8_t> out(length);
    static const uint8_t kEmpty = 0;
    // Empty inputs get the address of a dummy byte, with length 0, in place of a possibly null
    // pointer.
    const char* pw = reinterpret_cast<const char*>(password.empty() ? &kEmpty : password.data());
    const uint8_t* s = salt.empty() ? &kEmpty : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(pw, static_cast<int>(password.size()), s, static_cast<int>(salt.size()), iterations,
                               static_cast<int>(length), out.data()) != 1) {
        throw CryptoError("PBKDF2 failed");
    }
    return out;
}

}  // namespace Crypto
