#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Core {

class OsInfo {
public:
    struct Statics {
        std::optional<std::string> osVersionText;
    };
    // False when the platform's version class or field is missing; a failed read is logged.
    static bool TryGetSdkInt(int32_t& sdkInt);
    // The API level as text, or the operating-system description when it cannot be read; computed once.
    static const std::string& OsVersionText();
};

}  // namespace Core
