#pragma once
#include <cstdint>
#include <string>

#include "net/ServerEvents.h"
#include "platform/engine/Json.h"

namespace Quillory::Analytics {

// The "register_push" message: the token with a snapshot of the player, shared by both platforms' paths.
class RegisterPushMessage {
public:
    static constexpr std::string_view EventName = ServerEvents::RegisterPush;
    static Engine::Json Build(const std::string& playerId, const std::string& token, const std::string& language,
                              int32_t timeZone);
};

}  // namespace Quillory::Analytics
