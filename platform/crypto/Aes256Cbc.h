#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct evp_cipher_ctx_st;
struct evp_cipher_st;

namespace Crypto {

// AES-256 in CBC mode with PKCS7 padding. One instance keeps one cipher context for reuse;
// it is not safe to share between threads.
class Aes256Cbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t IvSize = 16;
    static constexpr size_t BlockSize = 16;

    Aes256Cbc();
    ~Aes256Cbc();
    Aes256Cbc(const Aes256Cbc&) = delete;
    Aes256Cbc& operator=(const Aes256Cbc&) = delete;

    // Ciphertext length of n plaintext bytes: always one to sixteen bytes of padding.
    static size_t CiphertextSize(size_t plaintextSize);

    // Writes the ciphertext into `out` and returns its length; throws when `out` is too small.
    size_t Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plaintext,
                   std::span<uint8_t> out);
    // Replaces `out` with the plaintext; throws on a bad length or padding.
    void Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> ciphertext,
                 std::vector<uint8_t>& out);

    std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> plaintext);
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                 std::span<const uint8_t> ciphertext);

private:
    evp_cipher_st* cipher_;
    evp_cipher_ctx_st* ctx_;
};

}  // namespace Crypto
