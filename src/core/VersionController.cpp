/*
 * Parses, orders and prints dotted version numbers, and supplies the application's own version and
 * its platform build number as text.
 */
#include "core/VersionController.h"

#include <charconv>

#include "core/AndroidAppInfo.h"
#include "core/StorePlatform.h"
#include "core/iOSTools.h"

namespace Core {

std::optional<AppVersionNumber> AppVersionNumber::Parse(const std::string& text) {
    AppVersionNumber v;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int32_t n = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        // from_chars stops at the first character it can't use, so p must reach the end: "2b"
        // fails, as do an empty part ("1..2"), an overflow and a negative number.
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || n < 0) return std::nullopt;
        v.parts.push_back(n);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (v.parts.size() < 2 || v.parts.size() > 4) return std::nullopt;
    return v;
}

std::strong_ordering AppVersionNumber::operator<=>(const AppVersionNumber& o) const {
    const size_t n = std::max(parts.size(), o.parts.size());
    for (size_t i = 0; i < n; ++i) {
        // A missing part counts as -1, below any parsed part, so 1.2 sorts before 1.2.0 instead of
        // equal to it.
        const int32_t a = i < parts.size() ? parts[i] : -1;
        const int32_t b = i < o.parts.size() ? o.parts[i] : -1;
        if (a != b) return a <=> b;
    }
    return std::strong_ordering::equal;
}

std::string AppVersionNumber::ToString() const {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "." : "") + std::to_string(parts[i]);
    return s;
}

const AppVersionNumber& VersionController::CurrentVersion() {
    // Parsed once, on first use. AppVersion must have two to four numeric parts, since the result
    // is dereferenced directly.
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
            return "0";
    }
}

}  // namespace Core
