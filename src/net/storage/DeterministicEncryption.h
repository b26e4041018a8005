#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/crypto/Aes256Cbc.h"

namespace Quillory {

// AES-256-CBC under a fixed key and IV derived from the master key: equal input, equal output.
class DeterministicEncryption {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t IvSize = 16;
    // The fixed salt of the key-name cipher; changing it makes every stored key unreadable.
    static constexpr std::array<uint8_t, 8> KeyNameSalt = {0x51, 0x75, 0x69, 0x6C, 0x2E, 0x4B, 0x4E, 0x32};

    static std::unique_ptr<DeterministicEncryption> Create(std::span<const uint8_t> masterKey);
    ~DeterministicEncryption();
    DeterministicEncryption(const DeterministicEncryption&) = delete;
    DeterministicEncryption& operator=(const DeterministicEncryption&) = delete;

    std::vector<uint8_t> Encrypt(std::span<const uint8_t> plaintext);
    void Dispose();

private:
    DeterministicEncryption() = default;
    Crypto::Aes256Cbc aes_;
    std::array<uint8_t, KeySize> key_{};
    std::array<uint8_t, IvSize> iv_{};
    bool disposed_ = false;
};

}  // namespace Quillory
