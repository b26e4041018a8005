/*
 * Ties the lobby chat panel to the current squad's room and switches between its chat and quick
 * message pages. A joined room passes through OnRoomJoined, which stores it in room_, binds the
 * view and listens for new messages and closing. Sending goes through SendToRoom, which needs
 * room_, while visible_ decides whether incoming messages clear their markers at once.
 */
#include "social/party/SquadChatPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatSystemController.h"
#include "social/party/SquadController.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::Party::Chat {

namespace {
using Quillory::Chat::ChatSystemController;
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void Tint(const Engine::Ref<Gui::Button>& button, const Gui::Color& colour) {
    if (auto* b = button.Get()) b->defaultColor = colour;
}
}  // namespace

void SquadChatPanel::Awake() {
    roomJoined_ = ChatSystemController::RoomJoined().Add([this](const ChatSystemController::RoomPtr& room) { OnRoomJoined(room); });
    // The subscription reports only later joins, so a room that already exists is handed over
    // directly.
    if (SquadController::IsInSquad() && SquadController::ChatRoom()) OnRoomJoined(SquadController::ChatRoom());
}

void SquadChatPanel::OnDestroy() {
    roomJoined_.Disconnect();
    messagesChanged_.Disconnect();
    closed_.Disconnect();
    // Unbind is called only while the view holds a room.
    if (auto* view = _chatView.Get(); view && view->Room()) view->Unbind();
    room_.reset();
}

void SquadChatPanel::OnRoomJoined(const std::shared_ptr<Quillory::Chat::ChatRoom>& room) {
    if (!room || room->Type() != Quillory::Chat::Type::ChatRoomType::Squad) return;
    // Rooms of other squads are ignored, so SquadController's current squad must already carry its
    // chat id when the join is reported.
    if (room->ChatId() != SquadController::Current().chatId) return;
    room_ = room;
    if (auto* view = _chatView.Get()) view->SetChat(room, kMarkerTag);
    messagesChanged_ = room->MessagesChanged().Add([this] {
        // Messages that arrive while the panel is open count as seen; with it closed, their
        // markers stay until ShowChat.
        if (visible_) ClearMarkers();
    });
    // A left room sends nothing more.
    closed_ = room->Closed().Add([this] {
        messagesChanged_.Disconnect();
        closed_.Disconnect();
        // From here on sending does nothing until OnRoomJoined accepts another room.
        room_.reset();
    });
}

void SquadChatPanel::ClearMarkers() {
    Markers::MarkersController::Instance().RemoveMarkers("squad.chat", 0, ZAZozidur::TagCompareMethod::LooseAny,
                                                         Markers::MarkerStorageKind::All);
}

void SquadChatPanel::SetVisible(bool visible) {
    SetActive(container, visible);
    visible_ = visible;
    // Opening lands on the chat page even if the quick messages were showing last. Hiding leaves
    // the pages as they are.
    if (visible) ShowChat();
}

void SquadChatPanel::ShowChat() {
    Tint(_buttonTeamChat, selectedColor);
    Tint(_buttonShortMessage, defaultColor);
    SetActive(shortMsgContainer, false);
    SetActive(chatContainer, true);
    ClearMarkers();
}

void SquadChatPanel::ShowShortMessage() {
    Tint(_buttonShortMessage, selectedColor);
    Tint(_buttonTeamChat, defaultColor);
    SetActive(shortMsgContainer, true);
    SetActive(chatContainer, false);
}

void SquadChatPanel::SendToRoom(const std::string& text) {
    if (text.empty() || !room_) return;
    ChatSystemController::SendMessage(room_->ChatId(), text, Engine::Json::array());
}

void SquadChatPanel::Send() {
    auto* input = inputMessage.Get();
    // Without a room this returns before the field is emptied, so the typed text is kept.
    if (!input || input->value().empty() || !room_) return;
    SendToRoom(input->value());
    input->SetValue(std::string(), false);
}

void SquadChatPanel::SendShort(const std::string& text) {
    // The squad parameter goes out first and doesn't depend on the room; with no room only the
    // chat copy is dropped.
    SquadController::SendSquadParams(-1, std::nullopt, MyPlayerInfo::PlayerId(), text, -1);
    SendToRoom(text);
    ShowChat();
}

// Maps click names to methods; false means the name is not one of these four. SendShort is not
// among them because it needs a text.
bool SquadChatPanel::InvokeClick(std::string_view method) {
    if (method == "ShowChat") ShowChat();
    else if (method == "ShowShortMessage") ShowShortMessage();
    else if (method == "HideChat") HideChat();
    else if (method == "Send") Send();
    else return false;
    return true;
}

void SquadChatPanel::Register(Engine::ComponentRegistry& registry) {
    using P = SquadChatPanel;
    registry.Register<P>("SquadChatPanel")
        .Reference("container", &P::container)
        .Reference("inputMessage", &P::inputMessage)
        .Reference("_chatView", &P::_chatView)
        .Reference("_buttonShortMessage", &P::_buttonShortMessage)
        .Reference("_buttonTeamChat", &P::_buttonTeamChat)
        .Reference("shortMsgContainer", &P::shortMsgContainer)
        .Reference("chatContainer", &P::chatContainer);
}

}  // namespace Quillory::Party::Chat
