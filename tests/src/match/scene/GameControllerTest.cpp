/*
 * One GameController is run frame by frame in a single world, offline by default, with its
 * surroundings replaced by a recorder. The rig's flags decide what those neighbours answer, and
 * what the controller asks of them lands in one log, so the tests can check the order of events as
 * well as the events. The spawn routine moves on only as the flags allow: spawn points, then a
 * ready player, then the ready-to-start signal. Other tests cover the start timeout, the checks on
 * incoming calls, reconnecting, and the checks after the application resumes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "match/player/network/PlayerNetworkController.h"
#include "match/room/OfflineServerRelay.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/scene/ILocalPlayerPlacement.h"
#include "match/scene/IMatchBots.h"
#include "match/scene/IMatchMobs.h"
#include "match/scene/IMatchModeDriver.h"
#include "match/scene/IMatchSession.h"
#include "match/scene/IMatchTaskProgress.h"
#include "match/scene/IOfflinePluginHost.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Realtime::RealtimeArgs;

namespace {

// Builds the controller together with its neighbours. The match start is written to the same log
// as the neighbours' calls, which lets a test compare their order.
struct Rig {
    // The controller's neighbours: each answers from the rig or writes down what it was asked.
    struct Neighbours : IMatchSession, IMatchModeDriver, ILocalPlayerPlacement, IOfflinePluginHost, IMatchBots,
                        IMatchMobs, IMatchTaskProgress {
        explicit Neighbours(Rig& r) : rig(r) {}
        GameMode CurrentMode() override { return rig.mode; }
        std::optional<LocalPlayerInfo> LocalPlayer() override {
            return GameController::LocalPlayerInfo{"me", "nick", "cat", "skin", 3, {1}};
        }
        bool IsReconnect() override { return rig.reconnect; }
        void DisconnectAndLoadLobby() override { rig.log.push_back("lobby"); }
        void DisconnectAndFail() override { ++rig.failures; }
        std::optional<size_t> RegisteredPlayerCount() override { return rig.registered; }
        std::optional<int32_t> OwnerOfPlayer(const std::string& id) override {
            // Only the ID "known" belongs to someone, namely actor 2. The checks on reconnect
            // calls use this to tell a known player from an unknown one.
            return id == "known" ? std::optional<int32_t>(2) : std::nullopt;
        }
        void RequestSpawn(bool r) override { rig.log.push_back(r ? "spawn request (reconnect)" : "spawn request"); }
        bool SpawnPointsReceived() override { return rig.spawnPoints; }
        void LocalPlayerSpawned() override { rig.log.push_back("player ready"); }
        void PlayerReconnected(const std::string& id) override { rig.log.push_back("reconnected " + id); }
        void SpawnReconnected(const std::string& id, int32_t team) override {
            rig.log.push_back("respawn " + id + "/" + std::to_string(team));
        }
        bool CreateLocalPlayer(glm::vec3 p, bool) override {
            rig.log.push_back("player at " + std::to_string(int(p.x)));
            return true;
        }
        std::optional<PlayerNetworkController*> LocalPlayerReady() override {
            // While the player is not ready this is a filled optional holding a null pointer, not
            // an empty optional. The two are different answers for the caller.
            return rig.playerReady ? rig.controller : nullptr;
        }
        void SnapCamera() override { rig.log.push_back("snap"); }
        void AddBattleRoyalePluginMode(OfflineServerRelay&) override { rig.log.push_back("br plugin"); }
        void SpawnBots(int32_t n, const std::vector<int32_t>& v) override {
            rig.log.push_back("bots " + std::to_string(n) + "/" + std::to_string(v.size()));
        }
        void StartMobs() override { rig.log.push_back("mobs"); }
        void SendTaskProgress() override { ++rig.progress; }
        Rig& rig;
    };

    explicit Rig(GameMode mode, bool offline = true) : mode(mode) {
        // The object stays inactive while it is put together. The controller thus starts only at
        // SetActive(true), when the offline flag, the view ID and the services are in place.
        go->SetActive(false);
        view = go->AddComponent<Realtime::RealtimeView>();
        view->SetViewID(3);
        gc = go->AddComponent<GameController>();
        gc->isOfflineMode = offline;
        auto fakes = std::make_shared<Neighbours>(*this);
        auto& services = Engine::Services::Of(tw.world());
        services.Bind<IMatchSession>(fakes);
        services.Bind<IMatchModeDriver>(fakes);
        services.Bind<ILocalPlayerPlacement>(fakes);
        services.Bind<IOfflinePluginHost>(fakes);
        services.Bind<IMatchBots>(fakes);
        services.Bind<IMatchMobs>(fakes);
        services.Bind<IMatchTaskProgress>(fakes);
        GameController::S().matchStarted.Add([this] { log.push_back("started"); }).Detach();
        controller = tw.world().CreateGameObject("Local")->AddComponent<PlayerNetworkController>();
        go->SetActive(true);
    }
    Realtime::RealtimeClient& Client() { return Realtime::RealtimeClient::Of(tw.world()); }
    int32_t Team() { return RealtimePlayerProperties::GetTeam(Client().LocalPlayer()); }

    // Must be declared before go, whose initialiser creates an object in this world; members are
    // initialised in declaration order. One step is a quarter of a second.
    Testing::TestWorld tw{0.25};
    GameMode mode;
    Engine::GameObject* go = tw.world().CreateGameObject("GameController");
    Realtime::RealtimeView* view = nullptr;
    GameController* gc = nullptr;
    PlayerNetworkController* controller = nullptr;
    bool spawnPoints = false;
    bool playerReady = false;
    bool reconnect = false;
    std::optional<size_t> registered;
    int failures = 0;
    int progress = 0;
    std::vector<std::string> log;
};

TEST(GameController, OfflineMatchesJoinTheirTeamAndBattleRoyaleGetsItsPluginMode) {
    struct Case {
        GameMode mode;
        int32_t team;
        bool plugin;
    };
    for (const Case& c : std::vector<Case>{{GameMode::BattleRoyale, 1, true},
                                           {GameMode::BattleRoyaleTraining, 1, true},
                                           {GameMode::GemsGrab, 0, false},
                                           {GameMode::FirstStepsTutorial, 0, false}}) {
        Rig rig(c.mode);
        // No frame has been stepped: activating the controller in the rig's constructor is enough
        // to put an offline client into its room.
        ASSERT_TRUE(rig.Client().InRoom());
        EXPECT_TRUE(rig.Client().OfflineMode());
        EXPECT_EQ(rig.Team(), c.team);
        // The level comes from the LocalPlayerInfo that the rig's neighbours hand out.
        EXPECT_EQ(RealtimePlayerProperties::GetCharacterLevel(rig.Client().LocalPlayer()), 3);
        // The battle royale plugin mode must be the very first thing logged, and for the other
        // modes it must not be.
        EXPECT_EQ(!rig.log.empty() && rig.log[0] == "br plugin", c.plugin);
        ASSERT_NE(rig.gc->Relay(), nullptr);
        EXPECT_TRUE(rig.gc->Relay()->Running());
        EXPECT_EQ(GameController::Instance(), rig.gc);
    }
}

TEST(GameController, TheSpawnRoutineRunsInOrderAndTheMatchStartsOnReady) {
    Rig rig(GameMode::GemsGrab);
    // Drops what start-up logged, so the comparisons below begin with the spawn routine.
    rig.log.clear();
    rig.tw.Step(3);
    EXPECT_TRUE(RealtimePlayerProperties::IsOnGameMap(rig.Client().LocalPlayer()));
    // With no spawn points yet, the routine stops after its request, however many frames pass.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"spawn request"}));
    rig.spawnPoints = true;
    rig.tw.Step(2);
    // The spawn points let the routine create the player, but the player does not count as spawned
    // until it reports ready.
    EXPECT_FALSE(rig.gc->IsLocalPlayerSpawned());
    rig.playerReady = true;
    rig.tw.Step(2);
    EXPECT_TRUE(rig.gc->IsLocalPlayerSpawned());
    // Being spawned does not start the match; that takes SetReadyToStart and one more frame.
    EXPECT_FALSE(rig.gc->IsMatchStarted());
    rig.gc->SetReadyToStart();
    rig.tw.Step();
    EXPECT_TRUE(rig.gc->IsMatchStarted());
    // A new player is first created at x -1000. The reconnect test below expects 0 instead.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"spawn request", "mobs", "player at -1000", "player ready", "started"}));
}

TEST(GameController, WithoutAStartWithinFortySecondsTheClientGoesBackToTheLobby) {
    for (bool ready : {false, true}) {
        Rig rig(GameMode::GemsGrab);
        if (ready) rig.gc->SetReadyToStart();
        // 150 frames of 0.25 s are 37.5 s, just short of the limit. The 20 frames after that bring
        // it to 42.5 s, just past it.
        rig.tw.Step(150);  // 37.5 s
        EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "lobby"), 0);
        rig.tw.Step(20);
        // The player is never ready in this test, yet the ready signal alone keeps the client in
        // the match.
        EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "lobby"), ready ? 0 : 1);
    }
}

TEST(GameController, MatchCallsAreCheckedAndBounded) {
    Rig rig(GameMode::GemsGrab);
    rig.log.clear();
    const int32_t me = rig.Client().LocalActor();
    // Hands a call straight to the controller with a sender of the test's choosing. The result
    // only says whether the code is one the controller handles: a refused call still returns true,
    // so the log at the end shows which calls had an effect.
    auto call = [&](RealtimeRpcCode code, Realtime::RealtimeList args, int32_t sender) {
        return rig.gc->OnEventFired(Code(code), RealtimeArgs(std::move(args), {sender, 3, 0.0, 0}));
    };
    // Offline, calls delivered locally count as the plugin's.
    EXPECT_TRUE(call(RealtimeRpcCode::SpawnBotsRPC, {std::string("me"), int32_t(2), std::string("[1,2]")}, me));
    // Meant for another player, so this client does not spawn the bots.
    EXPECT_TRUE(call(RealtimeRpcCode::SpawnBotsRPC, {std::string("other"), int32_t(2), std::string("[1,2]")}, me));
    // The list is cut off and cannot be parsed, which drops the whole call.
    EXPECT_TRUE(call(RealtimeRpcCode::SpawnBotsRPC, {std::string("me"), int32_t(2), std::string("[1,")}, me));
    // The count is far out of bounds and must not be acted on.
    EXPECT_TRUE(call(RealtimeRpcCode::SpawnBotsRPC, {std::string("me"), int32_t(100000), std::string("[]")}, me));
    // Actor 5 is not the local actor, so the call does not count as the plugin's.
    EXPECT_TRUE(call(RealtimeRpcCode::SpawnBotsRPC, {std::string("me"), int32_t(1), std::string("[1]")}, 5));
    EXPECT_TRUE(call(RealtimeRpcCode::PlayerReconnectInfoRPC, {std::string("unknown")}, 2));
    // Accepted because the sender, actor 2, is the owner the session names for "known". The call
    // before it names a player without an owner.
    EXPECT_TRUE(call(RealtimeRpcCode::PlayerReconnectInfoRPC, {std::string("known")}, 2));
    // The arguments do not fit this call. It is dropped without a log entry or a crash.
    EXPECT_TRUE(call(RealtimeRpcCode::CreateNetworkPlayerRPC, {int32_t(1), std::string("x")}, 0));
    // A shot is not for the match controller, so the code is passed over and the result is false.
    EXPECT_FALSE(call(RealtimeRpcCode::ShootRPC, {}, 0));
    // Of the five bot calls only the first leaves a trace, with 2 bots and 2 list entries.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"bots 2/2", "reconnected known"}));
}

}  // namespace

namespace {

TEST(GameControllerReconnect, TheReconnectRoutineWaitsForEveryPlayerThenAnnouncesItself) {
    Rig rig(GameMode::GemsGrab);
    rig.reconnect = true;
    rig.registered = 0;
    std::vector<std::pair<int, std::string>> sent;
    // Catches the announcement on its way out, since offline there is no peer that could receive
    // it.
    rig.Client().outgoingCall.Add([&](Realtime::RealtimeView&, uint8_t code, Realtime::RealtimeTarget, int32_t,
                                      const Realtime::RealtimeList& a) {
        if (code == Code(RealtimeRpcCode::PlayerReconnectInfoRPC)) sent.emplace_back(code, a.at(0).AsString());
    }).Detach();
    rig.log.clear();
    rig.spawnPoints = true;
    rig.playerReady = true;
    // Spawn points and player are both ready, so the only thing that can hold the routine back is
    // the registry, with 0 players against 1 in the room.
    rig.tw.Step(6);
    // The room holds the local player; the registry has no one yet.
    EXPECT_FALSE(rig.gc->IsLocalPlayerSpawned());
    EXPECT_TRUE(sent.empty());
    rig.registered = 1;
    rig.tw.Step(1);
    EXPECT_FALSE(rig.gc->IsLocalPlayerSpawned());  // one more frame after the player is ready
    rig.tw.Step(1);
    EXPECT_TRUE(rig.gc->IsLocalPlayerSpawned());
    // The announcement goes out once and carries the local player's ID.
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{10, "me"}}));
    rig.gc->SetReadyToStart();
    rig.tw.Step(1);
    // Unlike a fresh spawn, there is no "mobs" or "player ready" entry. The player is created at x
    // 0, and the mode driver then puts it back with its ID and team 0 before the camera snaps.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"spawn request (reconnect)", "player at 0", "respawn me/0", "snap",
                                                 "started"}));
}

TEST(GameController, APlayerGoneAfterAResumeIsALostConnection) {
    struct Case {
        bool started;
        int readyAgainAfterFrames;  // -1: the player never comes back
        bool pausedAgain;
        int failures;
    };
    // Frames are a quarter second: the checks fall at frames 4 and 8 after the resume.
    const std::vector<Case> cases = {
        {true, -1, false, 1},  // gone at the first check
        {true, 2, false, 0},   // back before the first check, there at the second
        {false, -1, false, 0}, // the match has not started
        {true, -1, true, 0},   // a new pause stops the check
    };
    for (const Case& c : cases) {
        Rig rig(GameMode::GemsGrab);
        rig.spawnPoints = true;
        rig.playerReady = true;
        // Spawning is finished here while the match is still waiting, so the ready signal and one
        // more frame decide whether it has started.
        rig.tw.Step(3);
        if (c.started) rig.gc->SetReadyToStart();
        rig.tw.Step(1);
        ASSERT_EQ(rig.gc->IsMatchStarted(), c.started);
        // The player disappears before the pause, so the controller finds it missing when it looks
        // after the resume.
        rig.playerReady = false;
        rig.tw.world().SetApplicationPause(true);
        EXPECT_EQ(rig.progress, 1);  // the task progress goes at once
        rig.tw.world().SetApplicationPause(false);
        if (c.pausedAgain) rig.tw.world().SetApplicationPause(true);
        // Twelve frames reach past both checks, at frames 4 and 8. In the second case the player
        // is back from index 2, before the first check, so neither check fails.
        for (int f = 0; f < 12; ++f) {
            if (f == c.readyAgainAfterFrames) rig.playerReady = true;
            rig.tw.Step(1);
        }
        // A failure is counted once at most: after the first check has failed, the second must not
        // report it again.
        EXPECT_EQ(rig.failures, c.failures);
        // The routine has ended in every case, including the one cut short by a new pause.
        EXPECT_FALSE(rig.gc->ResumeCheckRunning());
    }
}

TEST(GameController, TheSecondCheckCatchesAPlayerGoneAfterTheFirst) {
    Rig rig(GameMode::GemsGrab);
    rig.spawnPoints = true;
    rig.playerReady = true;
    rig.gc->SetReadyToStart();
    rig.tw.Step(4);
    ASSERT_TRUE(rig.gc->IsMatchStarted());
    // A resume with no pause before it starts the checks too. It also keeps the progress count at
    // 0 for the last assertion.
    rig.tw.world().SetApplicationPause(false);
    // After five frames the first check, at frame 4, has passed with the player present.
    rig.tw.Step(5);
    EXPECT_TRUE(rig.gc->ResumeCheckRunning());  // the second check is a second later
    rig.playerReady = false;
    // Frames 6 to 9 include the second check at frame 8, which finds the player gone.
    rig.tw.Step(4);
    EXPECT_EQ(rig.failures, 1);
    rig.tw.world().Destroy(rig.go);
    rig.tw.Step(1);
    // The application was never paused here, so this one report can only come from the
    // controller's destruction.
    EXPECT_EQ(rig.progress, 1);  // sent when the controller goes
}

}  // namespace
