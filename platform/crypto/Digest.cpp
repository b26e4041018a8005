/*
 * Hashes bytes or text in one call through OpenSSL's EVP interface and formats bytes as hex. The
 * text overloads view the characters as bytes and forward to the byte overloads, which share one
 * template.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace Crypto {

namespace {
// N must be the digest size of md: the library writes that many bytes into `out` before len can be
// compared.
template <size_t N>
std::array<uint8_t, N> Run(const EVP_MD* md, std::span<const uint8_t> data) {
    std::array<uint8_t, N> out{};
    unsigned int len = 0;
    static const uint8_t kEmpty = 0;
    // An empty span may carry a null pointer, so a dummy byte's address stands in while the size
    // stays 0.
    if (EVP_Digest(data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len, md, nullptr) != 1 ||
        len != N) {
        throw CryptoError("digest failed");
    }
    return out;
}
std::span<const uint8_t> Bytes(std::string_view t) {
    return {reinterpret_cast<const uint8_t*>(t.data()), t.size()};
}
}  // namespace

std::array<uint8_t, 20> Digest::Sha1(std::span<const uint8_t> data) { return Run<20>(EVP_sha1(), data); }
std::array<uint8_t, 32> Digest::Sha256(std::span<const uint8_t> data) { return Run<32>(EVP_sha256(), data); }
std::array<uint8_t, 16> Digest::Md5(std::span<const uint8_t> data) { return Run<16>(EVP_md5(), data); }
std::array<uint8_t, 20> Digest::Sha1(std::string_view text) { return Sha1(Bytes(text)); }
std::array<uint8_t, 32> Digest::Sha256(std::string_view text) { return Sha256(Bytes(text)); }
std::array<uint8_t, 16> Digest::Md5(std::string_view text) { return Md5(Bytes(text)); }

std::string Digest::ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        s.push_back(kDigits[b >> 4]);
        s.push_back(kDigits[b & 15]);
    }
    return s;
}

}  // namespace Crypto
