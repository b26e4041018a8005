/*
 * Runs the config subscription from end to end against a development server. SetUp points the
 * socket at the server and creates the config system and the typed registry; the test then
 * connects, signs in, takes a push, pauses for matchmaking, and signs out and in again. The steps
 * build on each other: the server's event log and the received counter keep growing, so later
 * checks count from earlier ones.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "core/singletons/Singleton.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "support/DevServer.h"

using Engine::Json;
using Quillory::AuthorizationState;
using Quillory::ConfigDescriptor;
using Quillory::ConfigId;
using Quillory::ConfigSystem;
using Quillory::EmbeddedConfigEntry;
using Quillory::RemoteConfigs;

namespace {

class ConfigServerTest : public ConfigFixture {
protected:
    void SetUp() override {
        // A failed assertion here ends SetUp and keeps the test body from running, so the url of a
        // server that did not start is never used.
        ASSERT_TRUE(server.Running());
        socket = &Quillory::WebSocketManager::EnsureInstance();
        socket->SetUrl(server.Url());
        ConfigSystem::Init();
        Core::Singleton<RemoteConfigs>::Init();
    }
    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }
    // Gives -1 when the document has no "l", which cannot be mistaken for the shipped 5. The
    // registry must already hold a clans value.
    int Clans() { return RemoteConfigs::ClansBalance()->json.value("l", -1); }

    Testing::DevServer server;
    Quillory::WebSocketManager* socket = nullptr;
};

TEST_F(ConfigServerTest, SubscriptionFollowsAuthorisationAndPushesReachTheTypedValue) {
    auto& cs = ConfigSystem::Instance();
    socket->Connect();
    ASSERT_TRUE(Until([&] { return socket->IsOpen(); }));
    // Not signed in yet: nothing is sent, so authorisation subscribes.
    cs.SetSubscribed(true);
    EXPECT_FALSE(cs.IsSubscribed());
    int received = 0;
    ConfigSystem::AddConfigReceived([&](const ConfigDescriptor&) { ++received; });
    AuthorizationState::Current().EnterAuthorized();
    EXPECT_TRUE(cs.IsSubscribed());
    cs.SetSubscribed(true);  // already on: nothing more is sent
    ASSERT_TRUE(server.WaitEvents("subscribe", 1));
    const Json first = server.Events("subscribe")[0]["data"];
    EXPECT_EQ(first["type"], "config_info_v2");
    EXPECT_EQ(first["platform"], "android");
    ASSERT_EQ(first["list"].size(), 37u);
    // Compared by position, so the request must name the documents in the order of kConfigIds,
    // each with an empty hash while nothing is stored.
    auto it = first["list"].begin();
    for (const auto& [id, name] : Quillory::kConfigIds) {
        EXPECT_EQ(it.key(), ConfigSystem::GetConfigName(id));
        EXPECT_EQ(it.value(), "");
        ++it;
    }
    // The server holds the shipped copies: all of them arrive, and are stored.
    ASSERT_TRUE(Until([&] { return cs.IsReceived() && received == 37; }));
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::Clans), ConfigSystem::GetEmbeddedHash(ConfigId::Clans));
    EXPECT_EQ(Clans(), 5);

    // A push in the lobby: the typed value is current when the delivery is announced.
    int seenInHandler = 0;
    ConfigSystem::AddConfigReceived([&](const ConfigDescriptor& d) {
        if (d.ConfigId() == ConfigId::Clans) seenInHandler = Clans();
    });
    ASSERT_TRUE(server.Command(Json{{"cmd", "config"}, {"name", "Clans_v_1"}, {"val", Json{{"l", 11}}}}));
    ASSERT_TRUE(Until([&] { return Clans() == 11; }));
    // Would still be 5 if the typed row were reread only after this handler ran.
    EXPECT_EQ(seenInHandler, 11);
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::Clans), EmbeddedConfigEntry::Hash(R"({"l":11})"));

    // Matchmaking pauses the deliveries; a change made meanwhile arrives when it ends.
    ConfigSystem::OnMatchmakingStarted();
    ASSERT_TRUE(server.WaitEvents("unsubscribe", 1));
    EXPECT_EQ(server.Events("unsubscribe")[0]["data"]["type"], "config_info_v2");
    ASSERT_TRUE(server.Command(Json{{"cmd", "config"}, {"name", "Clans_v_1"}, {"val", Json{{"l", 12}}}}));
    // The absence of a delivery cannot be waited for, so the world is stepped for a fixed time
    // before the old value is checked.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(100));
    EXPECT_EQ(Clans(), 11);
    // By now 37 first deliveries and one push make 38; the single document after the pause brings
    // it to 39.
    const int before = received;
    ConfigSystem::OnMatchmakingAborted();
    ASSERT_TRUE(server.WaitEvents("subscribe", 2));
    const Json second = server.Events("subscribe")[1]["data"]["list"];
    // The new request carries the hashes of the stored copies, which lets the server leave out
    // documents that have not changed.
    EXPECT_EQ(second["Clans_v_1"], EmbeddedConfigEntry::Hash(R"({"l":11})"));
    EXPECT_EQ(second["BadWords_v_1"], ConfigSystem::GetEmbeddedHash(ConfigId::BadWords));
    ASSERT_TRUE(Until([&] { return Clans() == 12; }));
    EXPECT_EQ(received, before + 1);  // only the changed document came again

    // Losing authorisation ends the subscription; signing in again subscribes anew.
    AuthorizationState::Current().Leave();
    EXPECT_FALSE(cs.IsReceived());
    EXPECT_FALSE(cs.IsSubscribed());
    AuthorizationState::Current().EnterAuthorized();
    ASSERT_TRUE(server.WaitEvents("subscribe", 3));
    ASSERT_TRUE(Until([&] { return cs.IsReceived(); }));
}

}  // namespace
