/*
 * Reads the files directory from the Android device and tells two kinds of failure apart: a
 * refused bridge call throws, while a missing activity or blank path returns ok = false with an
 * explanation.
 */
#include "analytics/outside/AndroidFilesDir.h"

#include <stdexcept>

#include "platform/services/AndroidDevice.h"

namespace Quillory::Analytics {

AndroidFilesDir::Result AndroidFilesDir::TryGetFilesDirName() {
    auto& device = Services::AndroidDevice::Current();
    if (device.failReads) {
        throw std::logic_error("TryGetFilesDirName failed; see the inner error: the Android bridge refused the call");
    }
    // The flag is tested first, so CurrentActivity() is not called when there is no activity.
    if (!device.hasActivity || !device.CurrentActivity()) return {false, {}, "filesDir: null"};
    if (device.filesDir.find_first_not_of(" \t\r\n") == std::string::npos) return {false, {}, "IsNullOrWhiteSpace"};
    return {true, device.filesDir, {}};
}

}  // namespace Quillory::Analytics
