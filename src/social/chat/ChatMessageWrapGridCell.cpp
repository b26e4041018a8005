/*
 * Fills a chat list cell from one message. The cell holds two groups of labels, one for the
 * player's own messages and one for the others', and an update shows one group, hides the other
 * and writes only to the visible one. Describe reads the text back from the labels, so it reports
 * what was drawn.
 */
#include "social/chat/ChatMessageWrapGridCell.h"

#include "platform/engine/NumberConvert.h"
#include "platform/localisation/Localization.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Chat {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
std::string TextOf(const Engine::Ref<Gui::Label>& label) { return label ? label->text() : std::string(); }
}  // namespace

std::string ChatMessageWrapGridCell::AgeText(Engine::TimeSpan age) {
    if (age.TotalSeconds() < 60.0) return Localisation::Localization::Get("key_0600");
    // 90 seconds are 1.5 minutes and give 2, while 150 seconds are 2.5 and also give 2; a value
    // that can't be converted counts as 0.
    const auto minutes = Engine::RoundToInteger<int64_t>(age.TotalMinutes()).value_or(0);
    return Localisation::Localization::Format("key_0599", std::to_string(minutes));
}

void ChatMessageWrapGridCell::UpdateContent(const ChatRoom::MessagePtr& message) {
    message_ = message;
    // A null message leaves the groups and labels as they were, yet Describe then answers "empty"
    // because message_ is already cleared.
    if (!message) return;
    const bool mine = message->IsMine();
    SetActive(viusalDefault, !mine);
    SetActive(viusalMy, mine);
    // The age is fixed at this moment; the label changes only with the next update.
    const std::string age = AgeText(message->Age());
    // Names and texts are other players' writing: their mark-up goes before a label reads it.
    const std::string name = NicknameText::StripMarkup(message->SenderDisplayName());
    const std::string text = NicknameText::StripMarkup(message->Text);
    Put(mine ? playerNameLabelMy : playerNameLabel, name);
    Put(mine ? messageLabelMy : messageLabel, text);
    Put(mine ? timeLabelMy : timeLabel, age);
}

std::string ChatMessageWrapGridCell::Describe() const {
    if (!message_) return "empty";
    const bool mine = message_->IsMine();
    return std::string(mine ? "mine " : "") + TextOf(mine ? playerNameLabelMy : playerNameLabel) + ": \"" +
           TextOf(mine ? messageLabelMy : messageLabel) + "\" (" + TextOf(mine ? timeLabelMy : timeLabel) + ")";
}

void ChatMessageWrapGridCell::Register(Engine::ComponentRegistry& registry) {
    auto type = registry.Register<ChatMessageWrapGridCell>("ChatMessageWrapGridCell");
    RegisterFields(type);
}

}  // namespace Quillory::Chat
