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
    // Why a create or join request failed: no reply object is the client's own failure; an error
    // carries its code and, for the cooldown (1710), the time left as text. None on success.
    struct Failure {
        int32_t code = 0;
        std::string text;
    };
    static std::optional<Failure> FailureOf(const Engine::Json* reply);
    // The request's own payload value, as text (numbers written in decimal).
    static std::string PayloadText(const Engine::Json* payload, const char* key);
};

}  // namespace Quillory::Clans
