/*
 * Shows a quick message in the player's own language but sends its key. OnEnable looks the text up
 * and keeps it for Translated, and a click, called by method name, hands the key to the chat
 * panel.
 */
#include "social/party/ChatSquadShortMessage.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "social/party/SquadChatPanel.h"

namespace Quillory::Party::Chat {

void ChatSquadShortMessage::OnEnable() {
    // Looked up at each enabling, so a language changed meanwhile shows the next time.
    translated_ = Localisation::Localization::Get(lKey);
    if (auto* l = label.Get()) l->SetText(translated_);
}

void ChatSquadShortMessage::U_Click() {
    if (auto* panel = squadChatPanel.Get()) panel->SendShort(lKey);
}

bool ChatSquadShortMessage::InvokeClick(std::string_view method) {
    // False tells the caller that the name was not handled here.
    if (method != "U_Click") return false;
    U_Click();
    return true;
}

void ChatSquadShortMessage::Register(Engine::ComponentRegistry& registry) {
    using B = ChatSquadShortMessage;
    registry.Register<B>("ChatSquadShortMessage")
        .Field("lKey", &B::lKey)
        .Reference("label", &B::label)
        .Reference("squadChatPanel", &B::squadChatPanel);
}

}  // namespace Quillory::Party::Chat
