#include <gtest/gtest.h>

#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/room/RoomPropertyNames.h"
#include "matchbase/GameMode.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using CM = PhotonConnectionManager;

namespace {

struct Seen {
    int lobby = 0, matchScene = 0, lost = 0, lobbyFlag = 0, failedJoins = 0;
};

class PhotonConnectionManagerTest : public ::testing::Test {
protected:
    CM& AddManager(size_t i, const std::string& playerId, Seen& seen) {
        Engine::World::Scope s(rig->World(i).world());
        EXPECT_TRUE(Quillory::Storager::TryInitialize(
            Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        auto* go = rig->World(i).world().CreateGameObject("Net");
        go->AddComponent<PhotonEventsHandler>();
        auto* cm = go->AddComponent<CM>();
        auto& l = CM::S().links;
        l.loadLobby = [&seen] { ++seen.lobby; };
        l.loadMatchScene = [&seen] { ++seen.matchScene; };
        l.setLobbyConnectionLost = [&seen] { ++seen.lobbyFlag; };
        l.matchStarted = [this] { return matchStarted; };
        l.modeSelection = [this] { return CM::ModeSelection{mode, "map1", 0, 3}; };
        l.currentModeInfo = [] { return std::optional<std::string>(R"({"GameMode":3})"); };
        l.localPlayer = [playerId] { return CM::LocalPlayerInfo{playerId, "nick", "cat1", "skin1", 4, {7}}; };
        CM::S().connectionLost.Add([&seen] { ++seen.lost; }).Detach();
        PhotonEventsHandler::Get().roomJoinFailed.Add([&seen](int16_t, const std::string&) { ++seen.failedJoins; }).Detach();
        return *cm;
    }
    template <class F>
    void On(size_t i, F f) {
        Engine::World::Scope s(rig->World(i).world());
        f();
    }

    std::unique_ptr<Testing::TestHub> rig = std::make_unique<Testing::TestHub>();
    bool matchStarted = false;
    int32_t mode = static_cast<int32_t>(GameMode::GemsGrab);
};

TEST_F(PhotonConnectionManagerTest, ANewGameJoinsWithPluginParametersAndPublishesThePlayer) {
    rig->AttachPlugin();
    rig->AddClient();
    Seen seen;
    CM& cm = AddManager(0, "p1", seen);
    On(0, [&] {
        CM::SetMatchmakingInfo(5, {"a", "b", "c"}, 2);
        CM::SetLastPlayerTeam(2);
        cm.JoinNewGame("room1", 2);
    });
    ASSERT_TRUE(rig->StepUntil([&] { return rig->Client(0).InRoom(); }, 300));
    rig->Step(2);
    auto& c = rig->Client(0);
    EXPECT_EQ(seen.matchScene, 1);
    EXPECT_TRUE(c.IsIncomingPaused());
    const auto* me = c.LocalPlayer();
    EXPECT_EQ(RealtimePlayerProperties::GetTeam(me), 2);
    EXPECT_EQ(RealtimePlayerProperties::GetCharacter(me), "cat1");
    EXPECT_EQ(RealtimePlayerProperties::GetCharacterLevel(me), 4);
    EXPECT_EQ(RealtimePlayerProperties::GetUserID(me), "p1");
    const auto* expected = c.CurrentRoom()->properties.Find(RoomPropertyNames::ExpectedRealPlayersInRoom);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(expected->AsInt32(), 3);
    On(0, [&] {
        EXPECT_EQ(CM::LastGameRoom(), "room1");
        EXPECT_EQ(cm.PluginParameters(), R"({"0":3,"1":"map1","2":0,"3":5,"4":true,"5":2,"6":3})");
        cm.Disconnect();
        EXPECT_EQ(CM::LastGameRoom(), "");
        EXPECT_FALSE(CM::LastGameModeInfo().has_value());
        EXPECT_FALSE(cm.TryReconnect());  // nothing left to rejoin
    });
}

// The others see a player's nickname (the winners banner, the health bars read it): it travels
// with the join.
TEST_F(PhotonConnectionManagerTest, TwoPlayersOfANewGameSeeEachOthersNicknames) {
    rig->AttachPlugin();
    rig->AddClient();
    rig->AddClient();
    Seen seen[2];
    const char* const nicks[] = {"Kitty", "Killer"};
    for (size_t i = 0; i < 2; ++i) {
        CM& cm = AddManager(i, i == 0 ? "p1" : "p2", seen[i]);
        const std::string nick = nicks[i];
        On(i, [&] {
            CM::S().links.localPlayer = [i, nick] {
                return CM::LocalPlayerInfo{i == 0 ? "p1" : "p2", nick, "cat1", "skin1", 4, {7}};
            };
            CM::SetMatchmakingInfo(5, {"p1", "p2"}, 2);
            cm.JoinNewGame("room-nicks", 1);
        });
        ASSERT_TRUE(rig->StepUntil([&] { return rig->Client(i).InRoom(); }, 300));
    }
    // The match scene would resume the room's messages once it wakes.
    for (size_t i = 0; i < 2; ++i) rig->Client(i).SetIncomingPaused(false);
    ASSERT_TRUE(rig->StepUntil([&] {
        return rig->Client(0).CurrentRoom()->players.size() == 2 && rig->Client(1).CurrentRoom()->players.size() == 2;
    }, 300));
    for (size_t i = 0; i < 2; ++i) {
        auto& c = rig->Client(i);
        for (const auto& [actor, p] : c.CurrentRoom()->players) {
            EXPECT_EQ(p.nickName, RealtimePlayerProperties::GetUserID(&p) == "p1" ? "Kitty" : "Killer")
                << "client " << i << ", actor " << actor;
        }
    }
}

TEST_F(PhotonConnectionManagerTest, RejoinRefusedForAnActiveTwinJoinsAgainOtherRefusalsGoToTheLobby) {
    rig->AddClient();
    rig->AddClient();
    On(0, [&] { rig->Client(0).SetAuthUserId("twin"); });
    ASSERT_TRUE(rig->ConnectAndJoin(0, "arena"));
    Seen seen;
    CM& cm = AddManager(1, "twin", seen);
    On(1, [&] { cm.Connect(CM::ConnectionMode::Reconnect, "arena", 0); });
    rig->Step(300);
    EXPECT_GE(seen.failedJoins, 2);  // refused, joined again, refused again
    EXPECT_EQ(seen.lobby, 0);
    EXPECT_EQ(seen.lost, seen.failedJoins);

    Seen other;
    rig->AddClient();
    CM& cm2 = AddManager(2, "p3", other);
    On(2, [&] { cm2.Connect(CM::ConnectionMode::Reconnect, "no-such-room", 0); });
    rig->Step(300);
    EXPECT_EQ(other.failedJoins, 1);
    EXPECT_EQ(other.lobby, 1);
    EXPECT_EQ(other.lost, 1);
    EXPECT_EQ(cm2.Mode(), CM::ConnectionMode::None);
}

TEST_F(PhotonConnectionManagerTest, ALostConnectionRejoinsAStartedGemGrabMatchElseReturnsToTheLobby) {
    struct Case {
        bool started;
        GameMode mode;
        bool rejoins;
    };
    for (const Case& k : std::vector<Case>{{true, GameMode::GemsGrab, true},
                                           {true, GameMode::BattleRoyale, false},
                                           {false, GameMode::GemsGrab, false}}) {
        rig = std::make_unique<Testing::TestHub>();  // each case on a fresh hub
        rig->AddClient();
        rig->AddClient();
        ASSERT_TRUE(rig->ConnectAndJoin(1, "gg"));  // keeps the room open
        matchStarted = k.started;
        mode = static_cast<int32_t>(k.mode);
        Seen seen;
        CM& cm = AddManager(0, "p1", seen);
        On(0, [&] {
            CM::SetLastPlayerTeam(1);
            cm.JoinNewGame("gg", 1);
        });
        ASSERT_TRUE(rig->StepUntil([&] { return rig->Client(0).InRoom(); }, 300));
        On(0, [&] {
            rig->Client(0).SetIncomingPaused(false);  // the match scene woke
            rig->Client(0).BackendLost(Realtime::DisconnectCause::ServerTimeout);
        });
        rig->Step(2);
        EXPECT_EQ(cm.Mode() == CM::ConnectionMode::Reconnect, k.rejoins);
        EXPECT_EQ(seen.lobby, k.rejoins ? 0 : 1);
        EXPECT_EQ(seen.lobbyFlag, k.rejoins ? 0 : 1);
        EXPECT_EQ(seen.lost, k.started ? 0 : 1);
        if (k.rejoins) {
            // The same room, with the stored team.
            ASSERT_TRUE(rig->StepUntil([&] { return rig->Client(0).InRoom(); }, 600));
            EXPECT_EQ(rig->Client(0).CurrentRoom()->name, "gg");
            // Held until the match scene wakes, so the room's cached players reach the new scene.
            EXPECT_TRUE(rig->Client(0).IsIncomingPaused());
            rig->Step(2);
            EXPECT_EQ(RealtimePlayerProperties::GetTeam(rig->Client(0).LocalPlayer()), 1);
        }
        rig.reset();
    }
}

}  // namespace

namespace {

TEST_F(PhotonConnectionManagerTest, JoiningANewGameReportsThePartyReadyStateByScene) {
    struct Case {
        bool inSquad, inLobby;
        std::vector<int32_t> sent;
    };
    rig->AddClient();
    Seen seen;
    CM& cm = AddManager(0, "p1", seen);
    for (const Case& c : std::vector<Case>{{true, true, {1}}, {true, false, {6}}, {false, true, {}}}) {
        std::vector<int32_t> sent;
        On(0, [&] {
            auto& l = CM::S().links;
            l.isInSquad = [&] { return c.inSquad; };
            l.inLobby = [&] { return c.inLobby; };
            l.sendSquadReadyState = [&](int32_t s) { sent.push_back(s); };
            cm.JoinNewGame("r", 0);
            EXPECT_EQ(cm.Mode(), CM::ConnectionMode::NewGame);
        });
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(PhotonConnectionManagerTest, InterruptingAReconnectLandsInTheLobbyWithNothingToRejoin) {
    rig->AddClient();
    Seen seen;
    CM& cm = AddManager(0, "p1", seen);
    std::vector<bool> window;
    On(0, [&] {
        CM::S().links.showReconnectWindow = [&](bool v) { window.push_back(v); };
        CM::SetLastGameRoom("old");
        EXPECT_TRUE(cm.TryReconnect());
        EXPECT_EQ(cm.Mode(), CM::ConnectionMode::Reconnect);
        cm.InterruptReconnect();
        EXPECT_EQ(CM::LastGameRoom(), "");
        EXPECT_FALSE(cm.TryReconnect());
    });
    EXPECT_EQ(window, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen.lobby, 1);
}

}  // namespace

namespace {

TEST_F(PhotonConnectionManagerTest, ASelfHostedServiceConnectsThroughTheSettingsWithTheUserIdSetFirst) {
    rig->AddClient();
    Seen seen;
    CM& cm = AddManager(0, "p1", seen);
    On(0, [&] {
        cm.selfHosted = Realtime::ConnectSettings{"127.0.0.1", 5055};
        cm.Connect(CM::ConnectionMode::NewGame, "hosted", 0);
        // Later reads give another id: the room shows the one published before connecting.
        CM::S().links.localPlayer = [] { return CM::LocalPlayerInfo{"later", "nick", "cat1", "skin1", 4, {7}}; };
    });
    ASSERT_TRUE(rig->StepUntil([&] { return rig->Client(0).InRoom(); }, 300));
    EXPECT_EQ(rig->Client(0).CurrentRoom()->name, "hosted");
    EXPECT_EQ(RealtimePlayerProperties::GetUserID(rig->Client(0).LocalPlayer()), "p1");
    EXPECT_EQ(seen.matchScene, 1);
}

TEST_F(PhotonConnectionManagerTest, DeveloperRejoinNeedsAKnownGemGrabRoomAndJoinsItOnce) {
    struct Case {
        std::string room, modeInfo;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"dev", R"({"GameMode":3})", true},
        {"", R"({"GameMode":3})", false},       // no developer room
        {"dev", R"({"GameMode":4})", false},    // not gem grab
        {"dev", "not json", false},             // a corrupt stored value
    };
    for (const Case& k : cases) {
        rig = std::make_unique<Testing::TestHub>();
        rig->AddClient();
        rig->AddClient();
        ASSERT_TRUE(rig->ConnectAndJoin(1, "dev"));  // keeps the room open
        Seen seen;
        CM& cm = AddManager(0, "p1", seen);
        On(0, [&] {
            Quillory::PrefsStorage::Instance().SetString(CM::DevLastGameRoomKey, k.room);
            Quillory::PrefsStorage::Instance().SetString(CM::DevLastGameModeInfoKey, k.modeInfo);
            CM::SetLastPlayerTeam(2);
            cm.DevJoinLastGame();
            EXPECT_EQ(cm.DevRejoinRunning(), k.starts);
            cm.DevJoinLastGame();  // a second press while it runs changes nothing
        });
        rig->Step(400);
        EXPECT_EQ(rig->Client(0).InRoom(), k.starts);
        EXPECT_EQ(seen.failedJoins, 0);
        if (k.starts) {
            EXPECT_EQ(rig->Client(0).CurrentRoom()->name, "dev");
            EXPECT_EQ(RealtimePlayerProperties::GetTeam(rig->Client(0).LocalPlayer()), 2);
            EXPECT_FALSE(cm.DevRejoinRunning());
        }
        rig.reset();
    }
}

TEST_F(PhotonConnectionManagerTest, ADeveloperRejoinThatCannotSendItsJoinDisconnects) {
    rig->AddClient();
    Seen seen;
    CM& cm = AddManager(0, "p1", seen);
    On(0, [&] {
        Quillory::PrefsStorage::Instance().SetString(CM::DevLastGameRoomKey, "dev");
        Quillory::PrefsStorage::Instance().SetString(CM::DevLastGameModeInfoKey, R"({"GameMode":3})");
        rig->Client(0).UseHub(nullptr);  // the connection is refused every time
        cm.DevJoinLastGame();
    });
    rig->Step(400);  // past the five-second wait
    EXPECT_FALSE(cm.DevRejoinRunning());
    EXPECT_EQ(cm.Mode(), CM::ConnectionMode::None);
    EXPECT_FALSE(rig->Client(0).InRoom());
}

}  // namespace
