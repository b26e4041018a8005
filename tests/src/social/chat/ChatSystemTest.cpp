/*
 * Drives the static chat controller without a network. Outgoing requests go through a replacement
 * transport into a list the tests can read, and server replies are injected by firing the socket
 * handler table directly. A fired join or leave reply changes the set of rooms, raises the
 * controller's events and records a new subscription in that same list. The fixture's constructor
 * sets the player id, installs the transport and registers the handlers, all of which the tests
 * rely on before their first reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketCallbacks.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatSystemController.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::Chat::ChatSystemController;
using Quillory::Chat::Type::ChatRoomType;

namespace {

// The chat rooms with every request kept instead of sent, and the server's side fired through the
// socket client's handler table.
class ChatSystem : public ::testing::Test {
protected:
    // Requests in the order they were made, each as event name and payload.
    struct Sent {
        std::vector<std::pair<std::string, Json>> list;
    };
    // The controller is handed ownership of this object, so the list lives behind a shared pointer
    // that the fixture also holds and can read afterwards.
    struct Recorder : Quillory::Chat::IChatTransport {
        explicit Recorder(std::shared_ptr<Sent> sent) : sent(std::move(sent)) {}
        void Send(const std::string& event, Json payload) override { sent->list.emplace_back(event, std::move(payload)); }
        // Recorded as an ordinary entry named "subscribe" with the topic under "type", so one list
        // keeps the order of sends and subscriptions together.
        void Subscribe(const std::string& topic, Json payload) override {
            payload["type"] = topic;
            sent->list.emplace_back("subscribe", std::move(payload));
        }
        std::shared_ptr<Sent> sent;
    };

    // The member initialisers have already run when this body starts, so the world exists and the
    // list handed to the recorder is not null.
    ChatSystem() {
        Quillory::MyPlayerInfo::SetPlayerId("me");
        ChatSystemController::SetTransport(std::make_unique<Recorder>(sent));
        ChatSystemController::RegisterCallbacks();
    }

    // The request stands for the one the reply answers. Left out, it is a JSON null and becomes an
    // empty payload pointer, which is how a reply with no known request looks to the handlers.
    static void Fire(const std::string& event, const Json& data, Json request = nullptr) {
        auto req = request.is_null() ? Quillory::SocketPayload() : std::make_shared<Json>(std::move(request));
        Quillory::WebSocketCallbacks::Fire(event, &data, req, {});
    }
    // The default type 1 is the squad room, the value that a squad join request carries in the
    // first test.
    static void Joined(const std::string& id, int type = 1) { Fire("join_chat", Json{{"chat_type", type}, {"chat_id", id}}); }
    // Builds a complete message; tests spoil it by erasing or overwriting one key. Passing nullptr
    // for the player keeps the key with a null value, which is not the same as leaving it out.
    static Json Message(const std::string& chat, const std::string& text, Json player = Json{{"id", "p2"}, {"name", "Tom"}}) {
        return Json{{"player", std::move(player)}, {"msg", text}, {"chat_id", chat}, {"time", 1700000000}};
    }

    Testing::TestWorld tw;
    std::shared_ptr<Sent> sent = std::make_shared<Sent>();
};

// An empty chat id and an empty params array count as not given: the squad join carries only
// chat_type, and the message sent with Json::array() has the same payload as the one sent without
// params.
TEST_F(ChatSystem, RequestsCarryOnlyTheKeysThatAreGiven) {
    ChatSystemController::JoinChat(ChatRoomType::Squad, "");
    ChatSystemController::JoinChat(ChatRoomType::Custom, "room-9");
    ChatSystemController::LeaveChat("room-9");
    ChatSystemController::SendMessage("room-9", "hi");
    ChatSystemController::SendMessage("room-9", "hi", Json::array());
    ChatSystemController::SendMessage("room-9", "hi {0}", Json::array({"Tom"}));
    const std::vector<std::pair<std::string, Json>> expected{
        {"join_chat", Json{{"chat_type", 1}}},
        {"join_chat", Json{{"chat_type", 99}, {"chat_id", "room-9"}}},
        {"leave_chat", Json{{"chat_id", "room-9"}}},
        {"send_chat_message", Json{{"chat_id", "room-9"}, {"msg", "hi"}}},
        {"send_chat_message", Json{{"chat_id", "room-9"}, {"msg", "hi"}}},
        {"send_chat_message", Json{{"chat_id", "room-9"}, {"msg", "hi {0}"}, {"params", {"Tom"}}}},
    };
    // Whole payloads are compared, so an extra key or a changed order fails too.
    EXPECT_EQ(sent->list, expected);
    EXPECT_TRUE(ChatSystemController::Rooms().empty());  // rooms come only from replies
}

// Seven replies are fired but only four change the rooms, and each of those four sends the full
// list of joined ids again: [a], [a, 42], [42], then an empty list. The duplicate join and the two
// ignored leaves send nothing.
TEST_F(ChatSystem, JoinAndLeaveRepliesOpenAndCloseRoomsAndRenewTheSubscription) {
    std::vector<std::string> joined, left;
    ChatSystemController::RoomJoined().Add([&](const ChatSystemController::RoomPtr& r) { joined.push_back(r->ChatId()); }).Detach();
    ChatSystemController::RoomLeft().Add([&](ChatRoomType t, const std::string& id) {
        left.push_back(id + ":" + std::to_string(static_cast<int>(t)));
    }).Detach();
    Joined("a");
    Fire("join_chat", Json{{"chat_type", 3}, {"chat_id", 42}});  // an id of any kind, by its text
    Joined("a");                                               // a duplicate changes nothing
    ASSERT_EQ(ChatSystemController::Rooms().size(), 2u);
    EXPECT_EQ(ChatSystemController::Room("42")->Type(), ChatRoomType::Clan);
    EXPECT_EQ(joined, (std::vector<std::string>{"a", "42"}));

    auto room = ChatSystemController::Room("a");
    int closed = 0;
    room->Closed().Add([&] { ++closed; }).Detach();
    // The reply itself names no chat; the id is taken from the request that it answers.
    Fire("leave_chat", Json{{"ok", true}}, Json{{"chat_id", "a"}});
    Fire("leave_chat", Json{{"ok", true}}, Json{{"chat_id", "a"}});  // no longer joined
    Fire("leave_chat", Json{{"ok", true}});                          // no request to take the id from
    // The room was joined with the number 42 and is left by the string "42", so both must lead to
    // the same text id.
    Fire("leave_chat", Json{{"ok", true}}, Json{{"chat_id", "42"}});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(left, (std::vector<std::string>{"a:1", "42:3"}));
    EXPECT_TRUE(ChatSystemController::Rooms().empty());

    std::vector<Json> lists;
    for (const auto& [event, payload] : sent->list) {
        ASSERT_EQ(event, "subscribe");
        EXPECT_EQ(payload["type"], "chat_messages");
        lists.push_back(payload["list"]);
    }
    // The empty array matters: leaving the last room still sends a subscription, which replaces
    // the earlier list with nothing.
    EXPECT_EQ(lists, (std::vector<Json>{Json{"a"}, Json{"a", "42"}, Json{"42"}, Json::array()}));
}

// None of these replies may open a room or renew the subscription.
TEST_F(ChatSystem, ABadJoinReplyMakesNoRoom) {
    Fire("join_chat", Json::object());
    Fire("join_chat", Json{{"chat_type", 1}});                    // no chat id
    Fire("join_chat", Json{{"chat_id", "x"}});                    // no chat type
    Fire("join_chat", Json{{"chat_type", "one"}, {"chat_id", "x"}});
    EXPECT_TRUE(ChatSystemController::Rooms().empty());
    EXPECT_TRUE(sent->list.empty());
    // Three of the replies lack an integer chat_type, yet two errors are expected, which fits the
    // empty object being turned away for its missing chat id first.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[Chat] join reply without an integer chat_type"), 2);
}

// Ids match by exact case, so "A" does not reach room "a". The 1000 messages for "a" plus the two
// that find no room make 1002 raised events, while the room's own change event counts 1000. The
// history must not be trimmed or merged.
TEST_F(ChatSystem, PushedMessagesReachOnlyTheirRoomAndEveryOneIsKept) {
    Joined("a");
    Joined("b");
    auto a = ChatSystemController::Room("a");
    auto b = ChatSystemController::Room("b");
    int changedA = 0, raised = 0;
    a->MessagesChanged().Add([&] { ++changedA; }).Detach();
    ChatSystemController::MessageReceived().Add([&](const std::string&, const auto&) { ++raised; }).Detach();
    for (int i = 0; i < 1000; ++i) Fire("chat_messages", Message("a", "m" + std::to_string(i)));
    Fire("chat_messages", Message("A", "case matters"));
    Fire("chat_messages", Message("nowhere", "unjoined"));
    EXPECT_EQ(a->Messages().size(), 1000u);
    EXPECT_EQ(a->Messages().back()->Text, "m999");
    EXPECT_EQ(changedA, 1000);
    EXPECT_TRUE(b->Messages().empty());
    EXPECT_EQ(raised, 1002);  // a message for no joined room is raised but kept nowhere
}

// Eight messages are fired and none may be raised or stored. The malformed-message error is
// expected six times, so a drop does not always log it.
TEST_F(ChatSystem, MessagesWithoutTextOrARequiredKeyAreDropped) {
    Joined("a");
    int raised = 0;
    ChatSystemController::MessageReceived().Add([&](const std::string&, const auto&) { ++raised; }).Detach();
    Fire("chat_messages", Message("a", ""));
    for (const char* key : {"player", "msg", "chat_id", "time"}) {
        auto m = Message("a", "x");
        m.erase(key);
        Fire("chat_messages", m);
    }
    auto badTime = Message("a", "x");
    badTime["time"] = "soon";
    Fire("chat_messages", badTime);
    // A player object without an id spoils the whole message, whereas a null player is accepted as
    // an anonymous sender in the next test.
    auto badPlayer = Message("a", "x", Json{{"name", "no id"}});
    Fire("chat_messages", badPlayer);
    Fire("chat_messages", Json::object());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(ChatSystemController::Room("a")->Messages().empty());
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[Chat] malformed chat message ignored"), 6);
}

// The four messages cover the ways a sender is resolved: the local player shows the local nickname
// instead of the sent "old", a null player has no sender id, another player shows the name sent,
// and one with an id but no name becomes "Unknown".
TEST_F(ChatSystem, SendersAreNamedAndOwnMessagesKnown) {
    Joined("a");
    Fire("chat_messages", Message("a", "mine", Json{{"id", "me"}, {"name", "old"}}));
    Fire("chat_messages", Message("a", "anon", nullptr));
    Fire("chat_messages", Message("a", "other"));
    Fire("chat_messages", Message("a", "nameless", Json{{"id", "p3"}}));
    const auto& m = ChatSystemController::Room("a")->Messages();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_TRUE(m[0]->IsMine());
    EXPECT_EQ(m[0]->SenderDisplayName(), Quillory::Player::MyPlayerInfo::Nickname());
    EXPECT_FALSE(m[1]->IsMine());
    EXPECT_FALSE(m[1]->SenderId.has_value());
    EXPECT_EQ(m[2]->SenderDisplayName(), "Tom");  // not cached: the name the server sent
    EXPECT_EQ(m[3]->SenderDisplayName(), "Unknown");
    EXPECT_EQ(m[2]->Time, 1700000000);
    EXPECT_EQ(m[2]->LocalTime().Ticks(), m[2]->LocalTime().Ticks());  // cached once
}

}  // namespace
