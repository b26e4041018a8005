#pragma once
#include <optional>
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Chat {

// One line of the clan chat. Its time is also its identity: two messages whose times are within
// the store's tolerance are the same message.
class ClanChatMessage {
public:
    ClanChatMessage() = default;
    ClanChatMessage(double time, std::optional<std::string> senderId, std::optional<std::string> senderName,
                    std::optional<std::string> text, bool read);
    virtual ~ClanChatMessage() = default;

    std::string TextMessage;
    double TimeStamp = 0;
    bool HasRead = false;
    std::optional<std::string> SenderID;
    std::optional<std::string> senderName;

    virtual std::string ToString() const { return TextMessage; }
    // What the views show: another player's text reaches labels that read the toolkit's mark-up,
    // so the mark-up is removed from it.
    virtual std::string DisplayText() const;
    // Without mark-up, as it is shown.
    std::string SenderDisplayName() const;

    // The local player's nickname for the own id, else the cached public record's nick, else the
    // fallback, else "Unknown".
    static std::string NameOf(const std::optional<std::string>& playerId, const std::optional<std::string>& fallback);

    virtual Engine::Json ToJsonValue() const;
    // Absent keys leave the defaults.
    virtual void ReadJson(const Engine::Json& j);
};

}  // namespace Quillory::Chat
