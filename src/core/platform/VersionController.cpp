/*
 * Parses, compares and prints dotted versions and reports the build's own version and build
 * number. Parsing and ordering are left to the engine's number helpers, while the build number is
 * picked by platform code. A text that does not parse gives no version.
 */
#include "core/platform/VersionController.h"


#include "core/platform/AndroidAppInfo.h"
#include "core/platform/StorePlatform.h"
#include "core/platform/iOSTools.h"
#include "platform/engine/NumberConvert.h"

namespace Core {

std::optional<AppVersionNumber> AppVersionNumber::Parse(const std::string& text) {
    auto parts = Engine::ParseDottedVersion(text);
    if (!parts) return std::nullopt;
    return AppVersionNumber{std::move(*parts)};
}

std::strong_ordering AppVersionNumber::operator<=>(const AppVersionNumber& o) const {
    return Engine::CompareDottedVersions(parts, o.parts) <=> 0;
}

std::string AppVersionNumber::ToString() const {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "." : "") + std::to_string(parts[i]);
    return s;
}

const AppVersionNumber& VersionController::CurrentVersion() {
    // Parsed on the first call and then shared. The result is dereferenced unchecked, so
    // AppVersion must stay a text that Parse accepts.
    static const AppVersionNumber current = *AppVersionNumber::Parse(AppVersion);  // a build constant
    return current;
}

std::string VersionController::BuildNumber() {
    switch (StorePlatform::RuntimePlatformCode()) {
        case StorePlatform::AndroidPlatformCode:
            return std::to_string(AndroidAppInfo::Instance().VersionCode());
        case StorePlatform::IPhonePlatformCode:
            return iOSTools::BuildNumber();
        default:
            // Folded code 19 also lands here, although StorePlatform counts it as Play.
            return "0";
    }
}

}  // namespace Core
