#pragma once
#include "social/chat/ClanChatMessage.h"
#include "social/chat/ClanServiceAction.h"

namespace Quillory::Chat {

// A line the server writes about a clan event; it reads as a localised sentence.
class ClanServiceMessage : public ClanChatMessage {
public:
    ClanServiceMessage() = default;
    ClanServiceMessage(double time, std::optional<std::string> senderId, std::optional<std::string> senderName,
                       std::optional<std::string> targetId, std::optional<std::string> targetName,
                       std::optional<std::string> text, int64_t action, bool read);

    std::optional<std::string> TargetID;
    std::optional<std::string> targetName;
    ClanServiceAction Action = ClanServiceAction::None;

    // Without mark-up, as it is shown.
    std::string TargetDisplayName() const;
    // The event sentence: the names without mark-up, the role name in its colour mark-up.
    std::string ToString() const override;
    std::string DisplayText() const override { return ToString(); }

    Engine::Json ToJsonValue() const override;
    void ReadJson(const Engine::Json& j) override;
};

}  // namespace Quillory::Chat
