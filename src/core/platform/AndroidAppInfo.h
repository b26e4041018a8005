#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Services {
struct AndroidActivity;
}

namespace Core {

// Facts about the installed Android package, read lazily from the platform bridge.
class AndroidAppInfo {
public:
    static AndroidAppInfo& Instance();

    std::shared_ptr<Services::AndroidActivity> CurrentActivity();
    std::string PackageName();
    // Throws when the package manager or its information is missing.
    int64_t FirstInstallTime();
    int32_t VersionCode();
    static int32_t SdkInt();
    std::string GetAdvertisingId();

private:
    std::weak_ptr<Services::AndroidActivity> activity_;
    std::optional<int64_t> firstInstallTime_;
    std::optional<std::string> packageName_;
    int32_t versionCode_ = 0;
};

}  // namespace Core
