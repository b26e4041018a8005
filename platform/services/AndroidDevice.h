#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Services {

// What the Android package manager reports for the installed package.
struct PackageInfo {
    int64_t firstInstallTime = 0;  // milliseconds since the epoch
    int32_t versionCode = 0;
};

// The current activity of the desktop stand-in.
struct AndroidActivity {
    std::string packageName;
};

// Desktop stand-in for the Android bridge: the facts a phone would report, kept as settings of
// the world so tests and the executable choose them. Failures are switchable to exercise the
// error paths of callers.
class AndroidDevice {
public:
    // The current world's device.
    static AndroidDevice& Current();

    std::string packageName = "com.quillory.game";
    int64_t firstInstallTime = 0;
    int32_t versionCode = 107;
    int32_t sdkInt = 33;
    std::string advertisingId;
    // The application's files directory (getFilesDir); empty: the bridge reports none.
    std::string filesDir;
    std::string osDescription = "Android OS 13 / API-33";
    bool hasActivity = true;
    bool hasPackageManager = true;
    bool hasPackageInfo = true;
    bool hasBuildVersionClass = true;
    bool failReads = false;  // reads throw, as a broken bridge would

    std::shared_ptr<AndroidActivity> CurrentActivity();
    // Throws std::runtime_error with the bridge's message when the manager or the info is missing.
    PackageInfo GetPackageInfo(const std::string& package);
    std::optional<int32_t> ReadSdkInt();
    std::optional<std::string> ReadAdvertisingId();

private:
    std::shared_ptr<AndroidActivity> activity_;
};

}  // namespace Services
