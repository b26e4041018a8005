#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Quillory::Storing {

// The master key of the local store: PBKDF2-HMAC-SHA1, one iteration, over a password and a
// fixed salt; the password is the first-install time (8 bytes, little-endian) or, where that
// cannot be had, the per-install secret.
class StorageKeyDerivation {
public:
    static constexpr size_t MasterKeySize = 32;
    // The fixed salt of the master key; changing it makes every stored value unreadable.
    static constexpr std::array<uint8_t, 8> MasterKeySalt = {0x51, 0x75, 0x69, 0x6C, 0x2E, 0x4D, 0x4B, 0x31};

    static std::vector<uint8_t> DeriveMasterKey(const std::filesystem::path& dataFolder);
    static std::vector<uint8_t> FromInstallTime(int64_t firstInstallTimeMs);
    static std::vector<uint8_t> FromPassword(std::span<const uint8_t> password);
};

}  // namespace Quillory::Storing
