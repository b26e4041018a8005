/*
 * Tests how two clients in one room get their spawn points, either by asking the server plugin or
 * by asking the room owner, which is client 0. An answer is stored under the player's key, and the
 * owner marks the point as taken so that the next draw avoids it. Team reservations take another
 * path: they go to every client, and each one checks the sender. The draws are scripted through
 * one number, so the expected points are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/room/RealtimePlayerProperties.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using Realtime::RealtimeTarget;

namespace {

// Lays the points in a row where x is the index and z belongs to the side, so a position names its
// origin: (1, 0, 5) is index 1 on the side at depth 5. The uniqueID is not set here, yet the
// reservation test expects it to match the index.
std::shared_ptr<SpawnPointList> Points(int n, float z) {
    auto list = std::make_shared<SpawnPointList>();
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<SpawnPoint>();
        p->position = {static_cast<float>(i), 0, z};
        list->push_back(p);
    }
    return list;
}

// Two clients in one room on a hub with a scripted plugin, each holding the scene's spawn system.
class SpawnRoads : public ::testing::Test {
protected:
    Testing::TestHub rig;
    GameMode mode = GameMode::GemsGrab;
    std::vector<SpawnSystemController*> spawn;
    // Read at each draw and taken modulo the number of candidates, so it stays in range: a draw of
    // 1 among a single candidate gives 0.
    int32_t draw = 0;

    void SetUp() override {
        rig.AttachPlugin();
        for (size_t i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            Engine::World::Scope s(tw.world());
            auto* go = tw.world().CreateGameObject("SpawnSystem");
            // Inactive until the view id, the links and the point lists are set.
            go->SetActive(false);
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
            auto* c = go->AddComponent<SpawnSystemController>();
            c->links.currentMode = [this] { return mode; };
            c->links.randomIndex = [this](int32_t count) { return draw % count; };
            // Battle royale has one common side of three points, while the gems mode has two sides
            // of two points each. The lists are built anew for each client, so marking a point on
            // one client cannot change the other's.
            SpawnPointsByGameMode br{GameMode::BattleRoyale, {SpecialSpawnPoints{SpawnPointsType::Common, Points(3, 0)}}};
            SpawnPointsByGameMode gems{GameMode::GemsGrab,
                                       {SpecialSpawnPoints{SpawnPointsType::FirstTeam, Points(2, -5)},
                                        SpecialSpawnPoints{SpawnPointsType::SecondTeam, Points(2, 5)}}};
            c->_spawnPoints = {br, gems};
            go->SetActive(true);
            spawn.push_back(c);
        }
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "match"));
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            // Done after joining, when the client has its actor number. Client 0 becomes team 1
            // and client 1 team 2.
            RealtimePlayerProperties::SetTeam(rig.Client(i), rig.Client(i).LocalActor(), static_cast<int32_t>(i + 1));
        }
        // Lets the teams reach the other client, which needs them to judge who may reserve for a
        // team.
        rig.Step(3);
    }
    template <class F>
    void On(size_t i, F f) {
        Engine::World::Scope s(rig.World(i).world());
        f(*spawn[i]);
    }
    int32_t Actor(size_t i) { return rig.Client(i).LocalActor(); }
};

TEST_F(SpawnRoads, ThePluginRoadAsksWithTheSideCountAndTakesTheModesAnswer) {
    mode = GameMode::BattleRoyale;
    On(1, [&](SpawnSystemController& s) {
        // Built first, because the request carries the number of points on the side, here the 3
        // common ones.
        s.BuildTeamSpawnLists();
        s.RequestSpawnFromPlugin("p2", 2);
    });
    rig.Step(3);
    auto* plugin = rig.Plugin("match");
    ASSERT_NE(plugin, nullptr);
    ASSERT_EQ(plugin->calls.size(), 1u);
    const auto& call = plugin->calls[0].call;
    EXPECT_EQ(call.code, Code(RealtimeRpcCode::DataFromPlugin));
    EXPECT_EQ(call.args, (Realtime::RealtimeList{int32_t(3), std::string("p2"), int32_t(2), int32_t(3)}));
    On(1, [&](SpawnSystemController& s) {
        // The test plays the plugin's answer itself, with index 1.
        s.SelectSpawnPoint("p2", 2, 1);  // battle royale: the common side whatever the team
        ASSERT_TRUE(s.HasAssignedSpawnPoint("p2"));
        EXPECT_EQ(s.GetAssignedSpawnPoint("p2", 2)->position, glm::vec3(1, 0, 0));
    });
}

TEST_F(SpawnRoads, TheRoomOwnerAnswersOnlyTheAsker) {
    draw = 1;
    On(1, [&](SpawnSystemController& s) { s.RequestSpawnPointFromMaster("p2", Actor(1), 2); });
    // Waits for the answer to travel to the owner and back, but for no more than 30 steps.
    ASSERT_TRUE(rig.StepUntil([&] { return spawn[1]->HasAssignedSpawnPoint("p2"); }, 30));
    EXPECT_EQ(spawn[1]->GetAssignedSpawnPoint("p2", 2)->position, glm::vec3(1, 0, 5));
    // Extra steps, so that an answer sent to everybody would have had time to reach client 0 too.
    rig.Step(3);
    EXPECT_FALSE(spawn[0]->HasAssignedSpawnPoint("p2"));
    // The owner marked the point: the next draw of the side takes the other one.
    draw = 0;
    // Asked on the owner, since that is where the mark is kept: index 1 is gone and index 0 is
    // left.
    On(0, [&](SpawnSystemController& s) { EXPECT_EQ(s.GetFreeSpawnPointIds(2), std::vector<int32_t>{0}); });
}

TEST_F(SpawnRoads, BattleRoyaleTeammatesShareTheOwnersPointAndOtherTeamsGetAnother) {
    mode = GameMode::BattleRoyale;
    On(0, [&](SpawnSystemController& s) {
        s.RequestSpawnPointFromMaster("a1", Actor(0), 1);
        s.RequestSpawnPointFromMaster("a2", Actor(0), 1);
        s.RequestSpawnPointFromMaster("b1", Actor(0), 2);
    });
    // b1 asked last, so its answer is the one to wait for.
    ASSERT_TRUE(rig.StepUntil([&] { return spawn[0]->HasAssignedSpawnPoint("b1"); }, 30));
    auto& s = *spawn[0];
    // Teammates get the very same point object, not just an equal position.
    EXPECT_EQ(s.GetAssignedSpawnPoint("a1", 1), s.GetAssignedSpawnPoint("a2", 1));
    EXPECT_NE(s.GetAssignedSpawnPoint("a1", 1)->position, s.GetAssignedSpawnPoint("b1", 2)->position);
}

TEST_F(SpawnRoads, ATeamReservationReachesEveryClientAndAForgedOneNone) {
    On(1, [&](SpawnSystemController& s) {
        auto point = s.ReserveSpawnPoint("p2", 2);  // no list yet: drawn from the team's side
        ASSERT_TRUE(point);
        EXPECT_EQ(point->position.z, 5.0f);
    });
    rig.Step(4);
    for (size_t i = 0; i < 2; ++i) {
        // The drawn index 0 is listed under team 2 on both clients, the sender included.
        EXPECT_EQ(spawn[i]->ReservedPointsByTeam().at(2), std::vector<int32_t>{0}) << i;
    }
    // Client 2 runs nothing of team 1: its reservation for that team is refused everywhere.
    On(1, [&](SpawnSystemController& s) {
        // Goes out through the view directly, because ReserveSpawnPoint would not be the way to
        // send a team that the client does not run.
        s.view->SendCall(Code(RealtimeRpcCode::ReserveSpawnPointRPC), RealtimeTarget::AllViaServer,
                         {int32_t(1), int32_t(1), true});
    });
    rig.Step(4);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(spawn[i]->ReservedPointsByTeam().count(1), 0u) << i;
        EXPECT_TRUE(rig.World(i).HasLineContaining("a reservation for a team the sender runs no entity of"));
    }
    // With every point of its list reserved the team draws from the whole list again.
    draw = 1;
    // Index 0 is already reserved for the team, so index 1 comes out.
    On(1, [&](SpawnSystemController& s) { EXPECT_EQ(s.ReserveSpawnPoint("p2", 2)->uniqueID, 1); });
    rig.Step(4);
    draw = 0;
    // Both points are reserved by now. The draw of 0 starts over on the full list, and the
    // fallback leaves its line in the log.
    On(1, [&](SpawnSystemController& s) { EXPECT_EQ(s.ReserveSpawnPoint("p2", 2)->uniqueID, 0); });
    rig.Step(4);
    EXPECT_TRUE(rig.World(1).HasLine("SOMETHING WRONG!"));
}

TEST_F(SpawnRoads, FailuresLogAndAnswerNothingInsteadOfCrashing) {
    // An answer from a player who is not the room owner.
    On(1, [&](SpawnSystemController& s) {
        // Others leaves out the sender, so client 0 receives it and finds that the sender is not
        // the owner.
        s.view->SendCall(Code(RealtimeRpcCode::GetSpawnPointFromMasterRPC), RealtimeTarget::Others,
                         {std::string("p1"), int32_t(1), int32_t(0)});
    });
    rig.Step(3);
    EXPECT_FALSE(spawn[0]->HasAssignedSpawnPoint("p1"));
    EXPECT_TRUE(rig.World(0).HasLineContaining("a spawn answer not from the room owner"));
    On(0, [&](SpawnSystemController& s) {
        // An index out of range, a key never assigned, a point past the side list.
        s.ApplyAssignedSpawnPoint("p1", 1, 7);
        EXPECT_FALSE(s.HasAssignedSpawnPoint("p1"));
        EXPECT_EQ(s.GetAssignedSpawnPoint("nobody", 1), nullptr);
        EXPECT_EQ(s.GetSpawnPointByIndex(0), nullptr);
        // Both points of team 1's side handed out: the third asker reuses one, logged.
        for (const char* key : {"x", "y", "z"}) s.RequestSpawnPointFromMaster(key, Actor(0), 1);
    });
    ASSERT_TRUE(rig.StepUntil([&] { return spawn[0]->HasAssignedSpawnPoint("z"); }, 30));
    EXPECT_TRUE(rig.World(0).HasLineContaining("no free spawn point left on side 1"));
    // A request for an actor not in the room gets no answer.
    On(1, [&](SpawnSystemController& s) { s.RequestSpawnPointFromMaster("w", 99, 1); });
    // A fixed number of steps, as there is no answer to wait for.
    rig.Step(4);
    EXPECT_FALSE(spawn[0]->HasAssignedSpawnPoint("w"));
}

TEST_F(SpawnRoads, AModeWithoutListsLogsTheRequestedSide) {
    // The fixture gives this mode no entry in _spawnPoints. The owner logs the team that was asked
    // for, stores no side lists and sends nothing back.
    mode = GameMode::BattleRoyaleTest;
    On(1, [&](SpawnSystemController& s) { s.RequestSpawnPointFromMaster("p2", Actor(1), 2); });
    rig.Step(4);
    EXPECT_TRUE(rig.World(0).HasLine("There is no spawn points for team 2"));
    EXPECT_FALSE(spawn[1]->HasAssignedSpawnPoint("p2"));
    EXPECT_TRUE(spawn[0]->SideSpawnLists().empty());
}

TEST_F(SpawnRoads, AThreeValueAnswerForANewKeyBuildsItsListFromTheAnswersSide) {
    On(0, [&](SpawnSystemController& s) {
        // Team 2 selects the side at depth 5 and index 1 the point on it.
        s.ApplyAssignedSpawnPoint("k", 2, 1);
        ASSERT_TRUE(s.HasAssignedSpawnPoint("k"));
        // Read back with team 0 on purpose: the key already has its list, so the argument does not
        // change the result.
        EXPECT_EQ(s.GetAssignedSpawnPoint("k", 0)->position, glm::vec3(1, 0, 5));
    });
}

}  // namespace
