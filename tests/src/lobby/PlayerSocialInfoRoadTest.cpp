/*
 * Runs a client against a development server and follows one answered and one interrupted request
 * through the task, the pending count and the cache. The server is told how to reply before each
 * request goes out, and the client then runs until the task completes. Calls to PlayerSocialInfo's
 * static functions are made inside a scope of the client's world.
 */
#include <gtest/gtest.h>

#include "lobby/PlayerSocialInfo.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"
#include "support/LobbyOnDevServer.h"

namespace {

using Quillory::Lobby::PlayerSocialInfo;

// A request answered by the server fills the cache; one still waiting when the connection drops
// (the client leaves the authorised state) is cancelled, and the cache stays.
TEST(PlayerSocialInfoRoad, AnsweredCachedAndCancelledOnSignOut) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start());
    auto& server = road.server;
    auto& client = road.client;
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "leaderboards_reply"}, {"event", "get_player_social_info"},
                                            {"data", Engine::Json{{"info", Engine::Json{{"discord", "ann#1"}}}}}}));
    Engine::Task<Engine::Json> answered;
    {
        Engine::World::Scope scope(client.world());
        answered = PlayerSocialInfo::Request("42");
    }
    ASSERT_TRUE(client.Until([&] { return answered.IsCompleted(); }));
    ASSERT_TRUE(answered.IsCompletedSuccessfully());
    EXPECT_EQ(answered.Result()["discord"], "ann#1");

    // Null data leaves the request without an answer, so it is still pending when the connection
    // drops.
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "leaderboards_reply"}, {"event", "get_player_social_info"}, {"data", nullptr}}));
    Engine::Task<Engine::Json> waiting;
    {
        Engine::World::Scope scope(client.world());
        waiting = PlayerSocialInfo::Request("43");
        EXPECT_EQ(PlayerSocialInfo::PendingCount(), 1u);
    }
    // The count includes the earlier request for "42", so two events mean that "43" has reached
    // the server before the drop.
    ASSERT_TRUE(server.WaitEvents("get_player_social_info", 2));
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "drop"}}));
    ASSERT_TRUE(client.Until([&] { return waiting.IsCompleted(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(waiting.IsCanceled());
    Engine::World::Scope scope(client.world());
    EXPECT_EQ(PlayerSocialInfo::PendingCount(), 0u);
    // This is an ASSERT because at() on the next line would throw for a missing key.
    ASSERT_EQ(PlayerSocialInfo::Cache().count("42"), 1u);
    EXPECT_EQ(PlayerSocialInfo::Cache().at("42")["discord"], "ann#1");
}

}  // namespace
