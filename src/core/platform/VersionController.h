#pragma once
#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace Core {

// A dotted version of two to four numbers; a missing trailing number sorts below any present one.
struct AppVersionNumber {
    std::vector<int32_t> parts;
    static std::optional<AppVersionNumber> Parse(const std::string& text);
    std::strong_ordering operator<=>(const AppVersionNumber& o) const;
    bool operator==(const AppVersionNumber& o) const { return parts == o.parts; }
    std::string ToString() const;
};

class VersionController {
public:
    static constexpr const char* AppVersion = "1.0.7";
    static constexpr const char* MatchVersion = "1.0.6";

    static const AppVersionNumber& CurrentVersion();
    static std::string BuildNumber();
};

}  // namespace Core
