#include "net/storage/StorageKeyDerivation.h"

#include <string>

#include "net/storage/InstallTimeKeySource.h"
#include "platform/crypto/ConstantTime.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/engine/Debug.h"

namespace Quillory::Storing {

std::vector<uint8_t> StorageKeyDerivation::FromPassword(std::span<const uint8_t> password) {
    return Crypto::Pbkdf2::HmacSha1(password, MasterKeySalt, 1, MasterKeySize);
}

std::vector<uint8_t> StorageKeyDerivation::FromInstallTime(int64_t firstInstallTimeMs) {
    const auto t = static_cast<uint64_t>(firstInstallTimeMs);
    std::array<uint8_t, 8> password{};
    for (size_t i = 0; i < 8; ++i) password[i] = static_cast<uint8_t>(t >> (8 * i));
    return FromPassword(password);
}

std::vector<uint8_t> StorageKeyDerivation::DeriveMasterKey(const std::filesystem::path& dataFolder) {
    int64_t time = 0;
    std::string reason;
    if (InstallTimeKeySource::TryGetFirstInstallTime(dataFolder, time, reason)) return FromInstallTime(time);
    // Never an empty password: that would give every such install the same key.
    Engine::Debug::LogWarning("[StorageKeyDerivation.DeriveMasterKey] No first-install time (" + reason +
                              "); using the install secret.");
    std::vector<uint8_t> secret;
    std::string secretReason;
    if (!InstallTimeKeySource::TryGetInstallSecret(dataFolder, secret, secretReason)) {
        Engine::Debug::LogError("[StorageKeyDerivation.DeriveMasterKey] The install secret cannot be kept (" +
                                secretReason + "); local data of this run will not be readable later.");
    }
    auto key = FromPassword(secret);
    Crypto::ConstantTime::Clear(secret);
    return key;
}

}  // namespace Quillory::Storing
