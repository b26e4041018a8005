#pragma once
#include "social/chat/ClanChatMessage.h"

namespace Quillory::Chat {

// A message a player typed. WasSent marks only the copy made from the server's confirmation of a
// message typed on this device.
class ClanTextMessage : public ClanChatMessage {
public:
    ClanTextMessage() = default;
    ClanTextMessage(double time, std::optional<std::string> senderId, std::optional<std::string> senderName,
                    std::optional<std::string> text, bool sent, bool read)
        : ClanChatMessage(time, std::move(senderId), std::move(senderName), std::move(text), read), WasSent(sent) {}

    bool WasSent = false;

    Engine::Json ToJsonValue() const override;
    void ReadJson(const Engine::Json& j) override;
};

}  // namespace Quillory::Chat
