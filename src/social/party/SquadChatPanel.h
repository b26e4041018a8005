/*
 * Declares a two-page chat panel whose state is one visibility flag, the joined room and three
 * event connections. Awake starts listening and OnDestroy ends it; in between the room may come
 * and go while the panel stays.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/InputField.h"
#include "social/chat/ChatRoom.h"
#include "social/chat/ChatView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Party::Chat {

// The squad's chat in the lobby: the squad room's messages, typing and sending, and a page of
// one-tap quick messages.
class SquadChatPanel : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // Handed to the chat view with the room; ClearMarkers asks for the shorter "squad.chat" with a
    // loose match.
    static constexpr const char* kMarkerTag = "squad.chat.new";

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Gui::InputField> inputMessage;
    Engine::Ref<Quillory::Chat::ChatView> _chatView;
    Engine::Ref<Gui::Button> _buttonShortMessage;
    Engine::Ref<Gui::Button> _buttonTeamChat;
    // Tints the button of the page that is not open, while selectedColor marks the open one.
    Gui::Color defaultColor = Gui::Color::White();
    Gui::Color selectedColor{1.0f, 0.85f, 0.3f, 1.0f};
    Engine::Ref<Engine::GameObject> shortMsgContainer;
    Engine::Ref<Engine::GameObject> chatContainer;

    // Accepts only the current squad's room; null and other rooms leave the panel unchanged.
    void OnRoomJoined(const std::shared_ptr<Quillory::Chat::ChatRoom>& room);
    void SetVisible(bool visible);
    void ShowChat();
    void ShowShortMessage();
    void HideChat() { SetVisible(false); }
    void Send();
    // A quick message: the squad parameter and the same text in the room.
    void SendShort(const std::string& text);

    // Reflects the last SetVisible call, not the container's own active state.
    bool IsVisible() const { return visible_; }
    // Null before a squad room is joined and again after it closes.
    const std::shared_ptr<Quillory::Chat::ChatRoom>& Room() const { return room_; }
    bool InvokeClick(std::string_view method) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SendToRoom(const std::string& text);
    void ClearMarkers();

    bool visible_ = false;
    std::shared_ptr<Quillory::Chat::ChatRoom> room_;
    // The handlers behind these connections capture this, so they must be cut before the panel is
    // gone.
    Engine::Connection roomJoined_;
    Engine::Connection messagesChanged_;
    Engine::Connection closed_;
};

}  // namespace Quillory::Party::Chat
