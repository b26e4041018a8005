#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Quillory {

// Hides the session secrets of a dictionary before it is written to a log, at any depth.
class SecretMask {
public:
    static constexpr const char* kMask = "***";
    static bool IsSecretKey(std::string_view key);
    static Engine::Json Masked(const Engine::Json& value);
    static std::string MaskedDump(const Engine::Json& value) { return Masked(value).dump(); }
};

}  // namespace Quillory
