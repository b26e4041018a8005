#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Clans {

// Lenient reads of server replies: a number or a numeric text counts, anything else is absent.
class ClanReplyValues {
public:
    static std::optional<int64_t> Int(const Engine::Json* reply, const char* key);
    static int64_t IntOr(const Engine::Json* reply, const char* key, int64_t fallback);
    // A text, or a number written as text.
    static std::optional<std::string> Text(const Engine::Json* reply, const char* key);
    static bool HasError(const Engine::Json* reply);
    // The request's own payload value, as text (numbers written in decimal).
    static std::string PayloadText(const Engine::Json* payload, const char* key);
};

}  // namespace Quillory::Clans
