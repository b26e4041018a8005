#include "social/party/SquadShortMessageBubbleElement.h"

#include "core/tools/NicknameText.h"

namespace Quillory::Party {

bool SquadShortMessageBubbleElement::ShouldShow(const SquadInfo& squad) {
    if (Showing()) return false;
    const auto& messages = squad.data.shortMessages;
    const auto it = messages.find(memberId_);
    if (it == messages.end()) return false;
    // What a peer sent that is no key of the table stays its text: its mark-up goes.
    if (auto* l = label.Get()) l->SetText(NicknameText::StripMarkup(it->second));
    return true;
}

void SquadShortMessageBubbleElement::Register(Engine::ComponentRegistry& registry) {
    using B = SquadShortMessageBubbleElement;
    auto type = registry.Register<B>("SquadShortMessageBubbleElement");
    RegisterFields(type);
    type.Reference("label", &B::label);
}

}  // namespace Quillory::Party
