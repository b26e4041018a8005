/*
 * Reads the Android API level and keeps a text form of it in the world's statics, falling back to
 * the system description and then to empty text.
 */
#include "core/platform/OsInfo.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/services/AndroidDevice.h"

namespace Core {

bool OsInfo::TryGetSdkInt(int32_t& sdkInt) {
    try {
        auto v = Services::AndroidDevice::Current().ReadSdkInt();
        if (!v) return false;
        // Written only on success; on false the caller's value is unchanged.
        sdkInt = *v;
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        return false;
    }
}

const std::string& OsInfo::OsVersionText() {
    auto& s = Engine::World::Current().Statics<OsInfo>();
    // Empty text counts as computed too, so a failed read is not repeated.
    if (!s.osVersionText) {
        int32_t sdk = 0;
        if (TryGetSdkInt(sdk)) {
            s.osVersionText = std::to_string(sdk);
        } else {
            try {
                s.osVersionText = Services::AndroidDevice::Current().osDescription;
            } catch (...) {
                s.osVersionText = std::string();
            }
        }
    }
    return *s.osVersionText;
}

}  // namespace Core
