/*
 * Extends the chat cell for squad messages: after the base cell is filled, quick messages are
 * replaced by their translation and the sender's role is shown. Translate does both and runs for
 * each new message and, while the cell is enabled, at each change of language.
 */
#include "social/party/ChatMessageSquadWrapGridCell.h"

#include "platform/localisation/Localization.h"
#include "social/party/SquadController.h"

namespace Quillory::Party::Chat {

namespace {
using Localisation::Localization;
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void ChatMessageSquadWrapGridCell::UpdateContent(const Quillory::Chat::ChatRoom::MessagePtr& message) {
    ChatMessageWrapGridCell::UpdateContent(message);
    Translate();
}

void ChatMessageSquadWrapGridCell::Translate() {
    const auto& message = Message();
    // A language change can arrive before the cell has been given a message.
    if (!message) return;
    // Only a key of the table is shown translated; anything else stays the sender's stripped text.
    if (message->Text.find(kQuickMark) != std::string::npos && Localization::Has(message->Text)) {
        const std::string text = Localization::Get(message->Text);
        // Both text labels get the translation, while the role goes only to the label of the
        // message's side.
        Put(messageLabel, text);
        Put(messageLabelMy, text);
    }
    // A message without a sender id counts as not the master's.
    const bool master = message->SenderId && *message->SenderId == SquadController::Current().master;
    Put(message->IsMine() ? roleLabelMy : roleLabel, Localization::Get(master ? "key_0601" : "key_0602"));
}

void ChatMessageSquadWrapGridCell::OnEnable() {
    // The handler captures this cell, so OnDisable must disconnect it.
    languageChanged_ = Localization::AddLanguageChangedHandler([this] { Translate(); });
}

void ChatMessageSquadWrapGridCell::OnDisable() { languageChanged_.Disconnect(); }

void ChatMessageSquadWrapGridCell::Register(Engine::ComponentRegistry& registry) {
    using C = ChatMessageSquadWrapGridCell;
    auto type = registry.Register<C>("ChatMessageSquadWrapGridCell");
    RegisterFields(type);
    type.Reference("roleLabel", &C::roleLabel).Reference("roleLabelMy", &C::roleLabelMy);
}

}  // namespace Quillory::Party::Chat
