/*
 * Carries the sent flag through JSON beside the base fields; a missing or non-boolean "sent"
 * leaves WasSent unchanged.
 */
#include "social/chat/ClanTextMessage.h"

namespace Quillory::Chat {

Engine::Json ClanTextMessage::ToJsonValue() const {
    Engine::Json j = ClanChatMessage::ToJsonValue();
    j["sent"] = WasSent;
    return j;
}

void ClanTextMessage::ReadJson(const Engine::Json& j) {
    ClanChatMessage::ReadJson(j);
    if (!j.is_object()) return;
    if (auto it = j.find("sent"); it != j.end() && it->is_boolean()) WasSent = it->get<bool>();
}

}  // namespace Quillory::Chat
