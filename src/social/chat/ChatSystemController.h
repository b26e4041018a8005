/*
 * Gives the client one all-static entry point to the server's chat rooms. JoinChat, LeaveChat and
 * SendMessage start requests, the three On... handlers take what the socket delivers, and the
 * three events tell listeners about it. The state sits in one Statics struct reached through the
 * private S(), so no instance is created or passed around.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "social/chat/ChatRoom.h"
#include "social/chat/ChatRoomType.h"
#include "social/chat/IChatTransport.h"
#include <tsl/ordered_map.h>

namespace Quillory::Chat {

// The client's side of the server's chat rooms: join, leave, send, and the pushed messages of the
// joined rooms. Nothing of it is stored on the device.
class ChatSystemController {
public:
    using RoomPtr = std::shared_ptr<ChatRoom>;
    using MessageEvent = Engine::Event<const std::string&, const ChatRoom::MessagePtr&>;
    using RoomJoinedEvent = Engine::Event<const RoomPtr&>;
    using RoomLeftEvent = Engine::Event<Type::ChatRoomType, const std::string&>;

    struct Statics {
        MessageEvent MessageReceived;
        RoomJoinedEvent RoomJoined;
        RoomLeftEvent RoomLeft;
        // tsl::ordered_map iterates in insertion order, so a walk over Rooms() meets the rooms in
        // the order they were put in. A plain erase keeps that order at linear cost.
        tsl::ordered_map<std::string, RoomPtr> Rooms;
        std::unique_ptr<IChatTransport> transport;
        WebSocketCallback onJoin;
        WebSocketCallback onLeave;
        WebSocketCallback onMessage;
    };

    static void RegisterCallbacks();
    static void SetTransport(std::unique_ptr<IChatTransport> transport);

    static void JoinChat(Type::ChatRoomType type, const std::string& chatId);
    static void LeaveChat(const std::string& chatId);
    static void SendMessage(const std::string& chatId, const std::string& text, const Engine::Json& params = {});

    // This is a reference to the live map, not a copy: an insert or erase during a loop over it
    // can invalidate the iterators.
    static const tsl::ordered_map<std::string, RoomPtr>& Rooms() { return S().Rooms; }
    static RoomPtr Room(const std::string& chatId);
    static MessageEvent& MessageReceived() { return S().MessageReceived; }
    static RoomJoinedEvent& RoomJoined() { return S().RoomJoined; }
    static RoomLeftEvent& RoomLeft() { return S().RoomLeft; }

    static void OnJoinChat(const Engine::Json* data);
    static void OnLeaveChat(const Engine::Json* data, const SocketPayload& request);
    static void OnChatMessage(const Engine::Json* data);

private:
    static Statics& S();
    static void Send(const std::string& event, Engine::Json payload);
    static void SubscribeRooms();
};

}  // namespace Quillory::Chat
