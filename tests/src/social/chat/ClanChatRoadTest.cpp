/*
 * Runs the chat of a whole client against a development server, so that confirmations and refusals
 * travel over a real connection. Messages are composed on the client, the test waits until the
 * pending list is empty, and it then compares the client's store with what the server reports. The
 * server's replies are steered with commands, which must be given before the message they concern.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace {

using Engine::Json;
using Quillory::Chat::ClanChatMessages;
using Quillory::Chat::ClanLocalStore;

// Asks the server for its kept messages and takes the newest report, since reports of earlier
// calls may still be listed. Without a report it gives an empty array.
Json MessagesOf(Testing::DevServer& server) {
    EXPECT_TRUE(server.Command(Json{{"cmd", "clans_messages"}}));
    const auto reports = server.Reports("clans_messages");
    return reports.empty() ? Json::array() : reports.back()["messages"];
}

// A signed-in client posts clan messages over its socket: the server keeps them under the signed-in
// player, masked where they held a listed word, and confirms them; refused twice, a message goes
// out again after a pause each time and is confirmed at the third try.
TEST(ClanChatRoad, MessagesAreConfirmedAndRetriedAfterErrors) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    Engine::World::Scope scope(client.world());
    const std::string me = Quillory::MyPlayerInfo::PlayerId();
    auto& store = ClanLocalStore::Instance();
    auto& chat = ClanChatMessages::Instance();

    ASSERT_TRUE(chat.Compose("  hello clan  ", true));
    ASSERT_TRUE(chat.Compose("what a bullshit", true));
    // Waiting on both conditions matters: an empty pending list alone would not show that two
    // messages were stored.
    ASSERT_TRUE(client.Until([&] { return store.PendingMessages().empty() && store.Messages().size() == 2; }));
    EXPECT_TRUE(store.Messages()[0]->WasSent);
    EXPECT_EQ(store.Messages()[0]->TextMessage, "hello clan");
    EXPECT_GT(store.LastMessageTime(), 0);
    const Json kept = MessagesOf(server);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]["player"], me);
    const std::string masked = kept[1]["text"];
    EXPECT_EQ(masked.find_first_not_of('*'), std::string::npos) << masked;

    // Makes the server answer the next two sends with an error. It has to be in place before
    // Compose, or the first send would be confirmed.
    ASSERT_TRUE(server.Command(Json{{"cmd", "clans_reply"}, {"event", "send_clan_message"}, {"data", {{"err_code", 9}}}, {"times", 2}}));
    // Taken as a baseline, because the server also lists the sends of the two earlier messages.
    const size_t sentBefore = server.CountEvents("send_clan_message");
    ASSERT_TRUE(chat.Compose("third time lucky", true));
    // The longer limit leaves room for the two pauses between the three sends.
    ASSERT_TRUE(client.Until([&] { return store.PendingMessages().empty() && store.Messages().size() == 3; },
                             std::chrono::seconds(20)));
    const auto sends = server.Events("send_clan_message");
    // Two refused sends and the accepted one make three.
    ASSERT_EQ(sends.size(), sentBefore + 3);
    for (size_t i = sentBefore; i < sends.size(); ++i) {
        EXPECT_EQ(sends[i]["data"]["timeStamp"], sends[sentBefore]["data"]["timeStamp"]);
        EXPECT_EQ(sends[i]["data"]["text"], "third time lucky");
    }
    // The refused sends were not kept: two messages from before and one new one.
    EXPECT_EQ(MessagesOf(server).size(), 3u);
}

}  // namespace
