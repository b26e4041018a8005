#pragma once
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "social/party/SquadMemberBubbleElement.h"

namespace Quillory::Party {

// The member's last quick message over its element.
class SquadShortMessageBubbleElement : public SquadMemberBubbleElement {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::Label> label;
    bool ShouldShow(const SquadInfo& squad) override;
};

}  // namespace Quillory::Party
