#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "social/chat/ChatMessageInfo.h"
#include "social/chat/ChatRoomType.h"

namespace Quillory::Chat {

// A joined chat room and every message received for it since the join.
class ChatRoom : public std::enable_shared_from_this<ChatRoom> {
public:
    using MessagePtr = std::shared_ptr<const ChatMessageInfo>;

    ChatRoom(Type::ChatRoomType type, std::string chatId);
    ChatRoom(const ChatRoom&) = delete;
    ChatRoom& operator=(const ChatRoom&) = delete;

    Type::ChatRoomType Type() const { return type_; }
    const std::string& ChatId() const { return chatId_; }
    const std::vector<MessagePtr>& Messages() const { return messages_; }

    Engine::Event<>& MessagesChanged() { return messagesChanged_; }
    Engine::Event<>& Closed() { return closed_; }

    // Starts taking this room's messages from the chat system (the room must be owned by a shared_ptr).
    void Attach();
    void Close();

private:
    void OnMessage(const std::string& chatId, const MessagePtr& message);

    Type::ChatRoomType type_;
    std::string chatId_;
    std::vector<MessagePtr> messages_;
    Engine::Event<> messagesChanged_;
    Engine::Event<> closed_;
    Engine::Event<const std::string&, const MessagePtr&>::Token token_ = 0;
};

}  // namespace Quillory::Chat
