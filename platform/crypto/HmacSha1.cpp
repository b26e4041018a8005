/*
 * Computes HMAC-SHA1 tags either through an instance, which rekeys one stored OpenSSL context for
 * each message, or through a static call that needs no instance. The constructor sets the digest
 * on the context, so Mac passes only key and data.
 */
#include "platform/crypto/HmacSha1.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>

#include <climits>

#include "platform/crypto/CryptoError.h"

namespace Crypto {

namespace {
const uint8_t kEmpty = 0;  // a valid pointer for empty ranges
}

// ctx_ is built from mac_, so mac_ must stay declared first in the class.
HmacSha1::HmacSha1() : mac_(EVP_MAC_fetch(nullptr, "HMAC", nullptr)), ctx_(mac_ ? EVP_MAC_CTX_new(mac_) : nullptr) {
    // The digest is named once: naming it again at every key would fetch it again each time.
    char digest[] = "SHA1";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    if (!ctx_ || EVP_MAC_CTX_set_params(ctx_, params) != 1) {
        // The destructor does not run when a constructor throws, so both are freed here; the free
        // functions accept null.
        EVP_MAC_CTX_free(ctx_);
        EVP_MAC_free(mac_);
        throw CryptoError("cannot create an HMAC context");
    }
}

HmacSha1::~HmacSha1() {
    EVP_MAC_CTX_free(ctx_);
    EVP_MAC_free(mac_);
}

HmacSha1::Tag HmacSha1::Mac(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    Tag tag{};
    size_t len = 0;
    // Init starts a new message, so calls do not affect each other. An empty key still needs a
    // real pointer, since null would mean keeping the earlier key.
    if (EVP_MAC_init(ctx_, key.empty() ? &kEmpty : key.data(), key.size(), nullptr) != 1 ||
        EVP_MAC_update(ctx_, data.empty() ? &kEmpty : data.data(), data.size()) != 1 ||
        EVP_MAC_final(ctx_, tag.data(), &len, tag.size()) != 1 || len != Size) {
        throw CryptoError("HMAC-SHA1 failed");
    }
    return tag;
}

HmacSha1::Tag HmacSha1::Compute(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    // HMAC takes the key length as an int, so a larger size would not survive the cast.
    if (key.size() > static_cast<size_t>(INT_MAX)) throw CryptoError("HMAC key too large");
    Tag tag{};
    unsigned int len = 0;
    if (!HMAC(EVP_sha1(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
              data.empty() ? &kEmpty : data.data(), data.size(), tag.data(), &len) ||
        len != Size) {
        throw CryptoError("HMAC-SHA1 failed");
    }
    return tag;
}

}  // namespace Crypto
