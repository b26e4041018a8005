#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "social/chat/ClanServiceMessage.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// A server's line about a clan event; a join request's line answers the request from the chat.
class ClanServiceMessageElementView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> nameLabel;  // may be absent
    Engine::Ref<Gui::Label> timeLabel;
    Engine::Ref<Gui::Label> messageLabel;

    void Show(const std::shared_ptr<ClanServiceMessage>& message);
    const std::shared_ptr<ClanServiceMessage>& Message() const { return message_; }

    void U_Clicked();
    void U_AcceptClicked();
    void U_DeclineClicked();
    bool InvokeClick(std::string_view method) override;

private:
    std::shared_ptr<ClanServiceMessage> message_;
};

}  // namespace Quillory::Chat
