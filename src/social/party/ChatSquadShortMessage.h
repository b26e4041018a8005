#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Party::Chat {

class SquadChatPanel;

// One quick-message button of the squad chat. The message travels as its localisation key; each
// receiver shows it in its own language.
class ChatSquadShortMessage : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string lKey;
    Engine::Ref<Gui::Label> label;
    Engine::Ref<SquadChatPanel> squadChatPanel;

    void U_Click();
    const std::string& Translated() const { return translated_; }
    bool InvokeClick(std::string_view method) override;
    void OnEnable() override;

private:
    std::string translated_;
};

}  // namespace Quillory::Party::Chat
