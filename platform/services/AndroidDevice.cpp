/*
 * Answers device queries from the current world's settings, read afresh on each call. A set
 * failReads makes every read method throw before any other setting is looked at.
 */
#include "platform/services/AndroidDevice.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Services {

AndroidDevice& AndroidDevice::Current() { return Engine::World::Current().Get<AndroidDevice>(); }

std::shared_ptr<AndroidActivity> AndroidDevice::CurrentActivity() {
    if (failReads) throw std::runtime_error("android bridge unavailable");
    if (!hasActivity) {
        // Dropping the cached activity means a later call, once hasActivity is set again, creates
        // a new object.
        activity_.reset();
        return nullptr;
    }
    if (!activity_) activity_ = std::make_shared<AndroidActivity>();
    // Refreshed on each call, so holders of the same activity also see a changed package name.
    activity_->packageName = packageName;
    return activity_;
}

PackageInfo AndroidDevice::GetPackageInfo(const std::string& package) {
    if (failReads) throw std::runtime_error("android bridge unavailable");
    if (!hasPackageManager) throw std::runtime_error("getPackageManager() == null");
    // Only the configured package is known; another name fails just as missing info does.
    if (!hasPackageInfo || package != packageName) throw std::runtime_error("getPackageInfo() == null");
    return PackageInfo{firstInstallTime, versionCode};
}

std::optional<int32_t> AndroidDevice::ReadSdkInt() {
    if (failReads) throw std::runtime_error("android bridge unavailable");
    if (!hasBuildVersionClass) return std::nullopt;
    return sdkInt;
}

std::optional<std::string> AndroidDevice::ReadAdvertisingId() {
    if (failReads) throw std::runtime_error("android bridge unavailable");
    if (advertisingId.empty()) return std::nullopt;
    return advertisingId;
}

}  // namespace Services
