#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Quillory {

// Where the master key's password comes from on this build: the first-install time, recorded in
// the data folder at first launch; else a per-install random secret kept beside it.
class InstallTimeKeySource {
public:
    static constexpr const char* InstallTimeFileName = "first_install_time";
    static constexpr const char* InstallSecretFileName = "install_secret";
    static constexpr size_t InstallSecretSize = 32;

    // Milliseconds since 1970. The first call on a fresh data folder records the current time.
    static bool TryGetFirstInstallTime(const std::filesystem::path& dataFolder, int64_t& time, std::string& reason);
    // The per-install secret, created on first use in a file only the user can read. False when it
    // could not be kept on disk (`secret` then holds a fresh secret for this run only).
    static bool TryGetInstallSecret(const std::filesystem::path& dataFolder, std::vector<uint8_t>& secret,
                                    std::string& reason);
    // There is no Android platform on this build.
    static int32_t AndroidSdkVersion() { return 0; }
};

}  // namespace Quillory
