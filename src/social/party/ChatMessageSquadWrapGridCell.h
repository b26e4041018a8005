#pragma once
#include "platform/engine/Connection.h"
#include "social/chat/ChatMessageWrapGridCell.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Party::Chat {

// A squad chat message: the base cell, its quick message translated, and the sender's squad role.
class ChatMessageSquadWrapGridCell : public Quillory::Chat::ChatMessageWrapGridCell {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // Quick messages travel as their localisation key, which holds this mark.
    static constexpr const char* kQuickMark = "l_s_c";

    Engine::Ref<Gui::Label> roleLabel;
    Engine::Ref<Gui::Label> roleLabelMy;

    void UpdateContent(const Quillory::Chat::ChatRoom::MessagePtr& message) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Translate();
    Engine::Connection languageChanged_;
};

}  // namespace Quillory::Party::Chat
