/*
 * Sends the chat requests and turns the server's answers into rooms and events. JoinChat and
 * LeaveChat only send; a room is created or removed when the matching reply arrives, after which
 * the subscription is renewed and the joined or left event is raised. An incoming message is
 * checked, parsed once and raised to all listeners, and attached rooms pick out their own by chat
 * id. Rooms, callbacks, events and the transport live in the current world's statics, so worlds
 * don't share them.
 */
#include "social/chat/ChatSystemController.h"

#include "core/settings/Defs.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Chat {

namespace {

constexpr const char* kTag = "[Chat] ";

// The socket is looked up for each call, so a replaced one is picked up; while there is none, the
// request is dropped silently.
class SocketTransport : public IChatTransport {
public:
    void Send(const std::string& event, Engine::Json payload) override {
        if (auto* socket = WebSocketManager::Instance()) socket->Send(event, std::make_shared<Engine::Json>(std::move(payload)));
    }
    void Subscribe(const std::string& topic, Engine::Json payload) override {
        if (auto* socket = WebSocketManager::Instance())
            (void)socket->Subscribe(topic, std::make_shared<Engine::Json>(std::move(payload)));
    }
};

// An empty object counts as missing too, as does anything that isn't an object.
bool Missing(const Engine::Json* data) { return !data || !data->is_object() || data->empty(); }

void LogVerbose(const char* text) {
    if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError(text);
}

// Gives the id 42 and the id "42" the same room key.
std::string TextOf(const Engine::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

ChatSystemController::Statics& ChatSystemController::S() { return Engine::World::Current().Statics<ChatSystemController>(); }

void ChatSystemController::SetTransport(std::unique_ptr<IChatTransport> transport) { S().transport = std::move(transport); }

void ChatSystemController::Send(const std::string& event, Engine::Json payload) {
    auto& s = S();
    // The socket transport is only a default made on first use; one set earlier through
    // SetTransport stays in place.
    if (!s.transport) s.transport = std::make_unique<SocketTransport>();
    s.transport->Send(event, std::move(payload));
}

void ChatSystemController::RegisterCallbacks() {
    auto& s = S();
    // The three callbacks are created together, so testing one is enough. A repeated call hands
    // over the same stored objects instead of new ones.
    if (!s.onJoin) {
        s.onJoin = WebSocketCallback([](const Engine::Json* d, const SocketPayload&, const SocketAttachments&) { OnJoinChat(d); });
        s.onLeave = WebSocketCallback(
            [](const Engine::Json* d, const SocketPayload& request, const SocketAttachments&) { OnLeaveChat(d, request); });
        s.onMessage =
            WebSocketCallback([](const Engine::Json* d, const SocketPayload&, const SocketAttachments&) { OnChatMessage(d); });
    }
    WebSocketCallbacks::AddCallback("join_chat", s.onJoin);
    WebSocketCallbacks::AddCallback("leave_chat", s.onLeave);
    WebSocketCallbacks::AddCallback("chat_messages", s.onMessage);
}

void ChatSystemController::JoinChat(Type::ChatRoomType type, const std::string& chatId) {
    Engine::Json payload{{"chat_type", static_cast<int32_t>(type)}};
    // Without an id the server gets the type alone: a Clan join then sends just chat_type 3.
    if (!chatId.empty()) payload["chat_id"] = chatId;
    Send("join_chat", std::move(payload));
}

void ChatSystemController::LeaveChat(const std::string& chatId) { Send("leave_chat", Engine::Json{{"chat_id", chatId}}); }

void ChatSystemController::SendMessage(const std::string& chatId, const std::string& text, const Engine::Json& params) {
    Engine::Json payload{{"chat_id", chatId}, {"msg", text}};
    // Params that are null, empty or not an array are left out of the request.
    if (params.is_array() && !params.empty()) payload["params"] = params;
    Send("send_chat_message", std::move(payload));
}

ChatSystemController::RoomPtr ChatSystemController::Room(const std::string& chatId) {
    const auto& rooms = S().Rooms;
    const auto it = rooms.find(chatId);
    return it == rooms.end() ? nullptr : it->second;
}

// Sends the whole list of joined rooms, not the change: with rooms a and b, leaving b sends only
// a, and leaving the last one sends an empty list.
void ChatSystemController::SubscribeRooms() {
    auto& s = S();
    Engine::Json list = Engine::Json::array();
    for (const auto& [id, room] : s.Rooms) list.push_back(id);
    if (!s.transport) s.transport = std::make_unique<SocketTransport>();
    s.transport->Subscribe("chat_messages", Engine::Json{{"list", std::move(list)}});
}

void ChatSystemController::OnJoinChat(const Engine::Json* data) {
    if (Missing(data)) {
        LogVerbose("CallbackJoinToChatRoom response is null or empty");
        return;
    }
    const auto id = data->find("chat_id");
    if (id == data->end()) return;
    const auto type = data->find("chat_type");
    if (type == data->end() || !type->is_number_integer()) {
        Engine::Debug::LogError(std::string(kTag) + "join reply without an integer chat_type ignored");
        return;
    }
    const std::string chatId = TextOf(*id);
    auto& s = S();
    // A repeated join reply keeps the existing room, and with it the messages collected so far.
    if (s.Rooms.count(chatId)) return;
    auto room = std::make_shared<ChatRoom>(static_cast<Type::ChatRoomType>(type->get<int32_t>()), chatId);
    // Attach needs the shared_ptr made above. The room is stored before SubscribeRooms, which
    // builds its list from the map, and before the event, so listeners can already find it through
    // Room.
    room->Attach();
    s.Rooms[chatId] = room;
    SubscribeRooms();
    s.RoomJoined.Raise(room);
}

void ChatSystemController::OnLeaveChat(const Engine::Json* data, const SocketPayload& request) {
    if (Missing(data)) {
        LogVerbose("CallbackLeaveFromChatRoom response is null or empty");
        return;
    }
    // The room's id is taken from the request that was sent, not from the reply.
    if (!request || !request->is_object()) return;
    const auto id = request->find("chat_id");
    if (id == request->end() || !id->is_string()) return;
    const std::string chatId = id->get<std::string>();
    auto& s = S();
    const auto it = s.Rooms.find(chatId);
    if (it == s.Rooms.end()) return;
    // This copy keeps the room alive through Close and the erase. Erasing by id also holds up if a
    // Closed handler has changed the map and made the iterator invalid.
    const RoomPtr room = it->second;
    const auto type = room->Type();
    room->Close();
    s.Rooms.erase(chatId);
    SubscribeRooms();
    s.RoomLeft.Raise(type, chatId);
}

void ChatSystemController::OnChatMessage(const Engine::Json* data) {
    if (Missing(data)) {
        LogVerbose("ReceiveChatMessage response is null or empty");
        return;
    }
    if (!ChatMessageInfo::IsWellFormed(*data)) {
        Engine::Debug::LogError(std::string(kTag) + "malformed chat message ignored");
        return;
    }
    auto message = std::make_shared<const ChatMessageInfo>(*data);
    // A null or empty "msg" ends here, so no room stores a blank message.
    if (message->Text.empty()) return;
    S().MessageReceived.Raise(message->ChatId, message);
}

}  // namespace Quillory::Chat
