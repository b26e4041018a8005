/*
 * Reads facts about the installed app from the Android bridge and keeps most of them after the
 * first successful read. The package name comes from the current activity, and the install time
 * and version code are then looked up by that name. Failures are logged and give an empty or zero
 * result, except in FirstInstallTime, which lets them through.
 */
#include "core/platform/AndroidAppInfo.h"

#include "core/platform/OsInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/services/AndroidDevice.h"

namespace Core {

AndroidAppInfo& AndroidAppInfo::Instance() { return Engine::World::Current().Get<AndroidAppInfo>(); }

std::shared_ptr<Services::AndroidActivity> AndroidAppInfo::CurrentActivity() {
    // Only a weak reference is kept, so the cache does not prolong the activity's life; once it
    // has expired, the bridge is asked again.
    if (auto a = activity_.lock()) return a;
    try {
        auto a = Services::AndroidDevice::Current().CurrentActivity();
        activity_ = a;
        return a;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(
            "Exception occured while getting Android current activity. See next log entry for details.");
        Engine::Debug::LogException(e);
        return nullptr;
    }
}

std::string AndroidAppInfo::PackageName() {
    // The optional tells a name not yet read from one that was read as empty.
    if (!packageName_) {
        auto a = CurrentActivity();
        packageName_ = a ? a->packageName : std::string();
    }
    return *packageName_;
}

int64_t AndroidAppInfo::FirstInstallTime() {
    if (!firstInstallTime_) {
        // If the lookup throws, the optional stays unset and the next call tries again.
        firstInstallTime_ = Services::AndroidDevice::Current().GetPackageInfo(PackageName()).firstInstallTime;
    }
    return *firstInstallTime_;
}

int32_t AndroidAppInfo::VersionCode() {
    // Zero means not known yet, so a failed read is repeated on the next call.
    if (versionCode_ != 0) return versionCode_;
    try {
        versionCode_ = Services::AndroidDevice::Current().GetPackageInfo(PackageName()).versionCode;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in Get_Version_Code: {0}", Engine::Debug::Describe(e)));
        versionCode_ = 0;
    }
    return versionCode_;
}

int32_t AndroidAppInfo::SdkInt() {
    int32_t v = 0;
    // The output value is used only when the call reports success.
    return OsInfo::TryGetSdkInt(v) ? v : 0;
}

// Nothing is cached, so each call reads the id again; every handled failure is logged and gives an
// empty string.
std::string AndroidAppInfo::GetAdvertisingId() {
    auto activity = CurrentActivity();
    if (!activity) {
        Engine::Debug::LogWarning(Engine::Format("Failed to get Android advertising id: {0} == null", "currentActivity"));
        return {};
    }
    try {
        auto id = Services::AndroidDevice::Current().ReadAdvertisingId();
        if (!id) {
            Engine::Debug::LogWarning(Engine::Format("Failed to get Android advertising id: {0} == null", "adInfo"));
            return {};
        }
        return *id;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(
            "Exception occured while getting Android advertising id. See next log entry for details.");
        Engine::Debug::LogException(e);
        return {};
    }
}

}  // namespace Core
