#include "social/chat/ChatRoom.h"

#include "social/chat/ChatSystemController.h"

namespace Quillory::Chat {

ChatRoom::ChatRoom(Type::ChatRoomType type, std::string chatId) : type_(type), chatId_(std::move(chatId)) {}

void ChatRoom::Attach() {
    if (token_) return;
    // The handler holds the room weakly: a room dropped without Close never leaves a dangling one.
    token_ = ChatSystemController::MessageReceived().Add(
        [weak = weak_from_this()](const std::string& chatId, const MessagePtr& message) {
            if (auto self = weak.lock()) self->OnMessage(chatId, message);
        }).Detach();
}

void ChatRoom::Close() {
    closed_.Raise();
    if (token_) ChatSystemController::MessageReceived().Remove(token_);
    token_ = 0;
}

void ChatRoom::OnMessage(const std::string& chatId, const MessagePtr& message) {
    if (chatId != chatId_ || !message) return;
    messages_.push_back(message);
    messagesChanged_.Raise();
}

}  // namespace Quillory::Chat
