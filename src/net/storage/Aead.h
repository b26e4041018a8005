#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/HmacSha1.h"

namespace Quillory {

// Authenticated encryption of one stored value, bound to its key (the associated data).
// Blob: [key mask 32][IV 16][AES-256-CBC ciphertext L][HMAC-SHA1 tag 20]; the blob's AES key is
// the mask XOR the first 32 master-key bytes; the tag key is HMAC-SHA1(master key, associated
// data) and the tag covers everything before it.
class Aead {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t IvSize = 16;
    static constexpr size_t TagSize = 20;
    static constexpr size_t NonceSize = KeySize + IvSize;
    static constexpr size_t MinBlobSize = NonceSize + TagSize;  // 68; a real blob has one block more
    static constexpr size_t MaxOverhead = MinBlobSize + 16;     // 84

    static std::unique_ptr<Aead> Create(std::span<const uint8_t> masterKey);
    // Throws the argument error of a missing or short master key.
    static void CheckMasterKey(std::span<const uint8_t> masterKey, const std::string& paramName);

    ~Aead();
    Aead(const Aead&) = delete;
    Aead& operator=(const Aead&) = delete;

    void Encrypt(std::span<const uint8_t> plaintext, std::span<uint8_t> destination, size_t& written,
                 std::span<const uint8_t> associatedData);
    // False (destination cleared, written 0) when the tag does not verify.
    bool TryDecrypt(std::span<const uint8_t> nonceCiphertextTag, std::span<uint8_t> destination, size_t& written,
                    std::span<const uint8_t> associatedData);
    void Dispose();

private:
    Aead() = default;
    void ClearWork();

    Crypto::Aes256Cbc aes_;
    Crypto::HmacSha1 hmac_;
    std::vector<uint8_t> masterKey_;
    std::array<uint8_t, KeySize> maskKey_{};
    std::array<uint8_t, KeySize> workKey_{};
    std::array<uint8_t, IvSize> iv_{};
    std::vector<uint8_t> plain_;
    bool disposed_ = false;
};

}  // namespace Quillory
