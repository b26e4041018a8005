#pragma once
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimeSpan.h"
#include "platform/ui/Label.h"
#include "social/chat/ChatRoom.h"
#include "ui/DynamicWrapGridItem.h"

namespace Quillory::Chat {

// One message of a chat list, drawn in the look of the player's own messages or of the others'.
class ChatMessageWrapGridCell : public UI::DynamicWrapGridItem<ChatRoom::MessagePtr> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> viusalDefault;
    Engine::Ref<Engine::GameObject> viusalMy;
    Engine::Ref<Gui::Label> playerNameLabel;
    Engine::Ref<Gui::Label> messageLabel;
    Engine::Ref<Gui::Label> timeLabel;
    Engine::Ref<Gui::Label> playerNameLabelMy;
    Engine::Ref<Gui::Label> messageLabelMy;
    Engine::Ref<Gui::Label> timeLabelMy;

    void UpdateContent(const ChatRoom::MessagePtr& message) override;

    // "key_0600" under a minute (also for a message from the future), else "key_0599" with the
    // whole minutes, halves to the even neighbour.
    static std::string AgeText(Engine::TimeSpan age);
    // The shown group's name, text and age, for the walk and the tests.
    std::string Describe() const;

protected:
    // The fields a derived cell registers too.
    template <class D>
    static void RegisterFields(Engine::ComponentRegistry::Builder<D>& type);
    const ChatRoom::MessagePtr& Message() const { return message_; }

private:
    ChatRoom::MessagePtr message_;
};

template <class D>
void ChatMessageWrapGridCell::RegisterFields(Engine::ComponentRegistry::Builder<D>& type) {
    using W = ChatMessageWrapGridCell;
    using Object = Engine::Ref<Engine::GameObject> D::*;
    using Text = Engine::Ref<Gui::Label> D::*;
    type.Reference("viusalDefault", static_cast<Object>(&W::viusalDefault))
        .Reference("viusalMy", static_cast<Object>(&W::viusalMy))
        .Reference("playerNameLabel", static_cast<Text>(&W::playerNameLabel))
        .Reference("messageLabel", static_cast<Text>(&W::messageLabel))
        .Reference("timeLabel", static_cast<Text>(&W::timeLabel))
        .Reference("playerNameLabelMy", static_cast<Text>(&W::playerNameLabelMy))
        .Reference("messageLabelMy", static_cast<Text>(&W::messageLabelMy))
        .Reference("timeLabelMy", static_cast<Text>(&W::timeLabelMy));
}

}  // namespace Quillory::Chat
