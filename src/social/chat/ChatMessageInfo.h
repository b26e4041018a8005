#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "platform/engine/TimeSpan.h"

namespace Quillory::Chat {

// One received chat message, shared between its room and the views.
class ChatMessageInfo {
public:
    std::optional<std::string> SenderId;  // none: the message had no sender object
    std::string SenderName;
    std::string ChatId;
    std::string Text;
    int64_t Time = 0;

    ChatMessageInfo() = default;
    // From a pushed message that holds "player", "msg", "chat_id" and "time" (see IsWellFormed).
    explicit ChatMessageInfo(const Engine::Json& message);
    // Whether the pushed message has every key a message needs, each of a usable type.
    static bool IsWellFormed(const Engine::Json& message);

    bool IsMine() const;
    // The local nickname for the player's own messages; else the cached nick, the sent name, "Unknown".
    std::string SenderDisplayName() const;
    Engine::DateTime LocalTime() const;
    Engine::TimeSpan Age() const;

private:
    mutable std::optional<Engine::DateTime> localTime_;
};

}  // namespace Quillory::Chat
