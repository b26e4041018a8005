#pragma once
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "social/chat/ClanChatMessage.h"
#include "social/chat/ClanServiceMessageElementView.h"
#include "social/chat/ClanTextMessageElementView.h"
#include "ui/DynamicWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// One line of the clan chat window, in the look of its kind; marks its message read once it shows
// while the clans window is open.
class ClanMessageItem : public UI::DynamicWrapGridItem<std::shared_ptr<ClanChatMessage>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<ClanTextMessageElementView> simpleMessageMine;
    Engine::Ref<ClanTextMessageElementView> simpleMessageOther;
    Engine::Ref<ClanServiceMessageElementView> leaveKickMessage;
    Engine::Ref<ClanServiceMessageElementView> joinedRoleChangedMessage;
    Engine::Ref<ClanServiceMessageElementView> requestMessage;
    Engine::Ref<Gui::Widget> widget;

    void UpdateContent(const std::shared_ptr<ClanChatMessage>& message) override;
    void Update() override;

    const std::shared_ptr<ClanChatMessage>& Message() const { return message_; }
    // The shown element's texts, for the walk and the tests.
    std::string Describe() const;

private:
    bool marked_ = false;
    std::shared_ptr<ClanChatMessage> message_;
};

}  // namespace Quillory::Chat
