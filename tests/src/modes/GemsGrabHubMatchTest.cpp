/*
 * Plays one gems-grab round across four simulated clients and checks that they agree on its
 * scores, deaths and result. HubMatch joins the clients, gives each its own mode and spawn
 * controller, and records thrown gems and finish results per client. The test then drives them in
 * match order: first spawn, round start, pickups, a kill, a respawn, healing, the end timer and
 * the end. Each stage builds on the scores and deaths left by the one before, so the stages can't
 * be reordered freely. Between an action and its checks the hub is stepped so that the other
 * clients can hear of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/world/SpawnSystemController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/GemsGrabGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/HubRoom.h"
#include "platform/realtime/RealtimeView.h"
#include "src/match/player/entity/PlayerRig.h"

using namespace Quillory::Modes;
using Quillory::Match::GameMode;
using Quillory::Match::PlayerBaseEntity;

namespace {

// The points lie three units apart along x at one z, so z tells the side and x tells the points
// apart. Points(3, -10) gives x 0, 3 and 6 at z -10.
std::shared_ptr<Quillory::Match::SpawnPointList> Points(int n, float z) {
    auto list = std::make_shared<Quillory::Match::SpawnPointList>();
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Quillory::Match::SpawnPoint>();
        p->position = {static_cast<float>(i * 3), 0, z};
        list->push_back(p);
    }
    return list;
}

// Four clients in one room, two a side: "a" and "b" of team 1, "c" and "d" of team 2; each client
// runs the gems-grab mode and the spawn system, and the room plugin is scripted by the test.
struct HubMatch {
    // Sizes the rig, the recording lists and the ids, but TeamOf splits at index 2 on its own, so
    // a change here has to be matched there.
    static constexpr size_t kClients = 4;
    Testing::PlayerRig rig{kClients};
    // Non-owning pointers to components in each client's world, pushed in client order so that
    // index i is client i.
    std::vector<GemsGrabGameModeController*> modes;
    std::vector<Quillory::Match::SpawnSystemController*> spawns;
    // Starts as four empty lists. The callbacks that fill it capture this, so the fixture must
    // stay at its address while they can run.
    std::vector<std::vector<glm::vec3>> thrown{kClients};
    std::vector<std::vector<MatchResult>> finished{kClients};
    const char* ids[kClients] = {"a", "b", "c", "d"};

    static int32_t TeamOf(size_t i) { return i < 2 ? 1 : 2; }
    // Everyone joins before any scene object is built, and the players spawn last, so each client
    // has its mode and spawn system by the time player entities appear.
    HubMatch() {
        for (size_t i = 0; i < kClients; ++i) {
            rig.ClientState(i).mode = GameMode::GemsGrab;
            EXPECT_TRUE(rig.Join(i, TeamOf(i), ids[i]));
        }
        for (size_t i = 0; i < kClients; ++i) {
            rig.On(i, [&, i] {
                auto& w = rig.hub.World(i).world();
                // Copied out and captured by value below, because the callbacks outlive this loop
                // iteration.
                const std::string id = ids[i];
                const int32_t team = TeamOf(i);
                auto& d = BaseGameModeController::S().defaults;
                d.localPlayerId = [id] { return id; };
                d.localTeam = [team] { return team; };
                d.isRegisteredPlayer = [](const std::string&) { return true; };
                auto& g = GemsGrabGameModeController::GgS().defaults;
                // A fixed random value keeps the gem drop repeatable, and throwGem just records
                // the target position instead of creating a gem.
                g.random01 = [] { return 0.5f; };
                g.throwGem = [this, i](glm::vec3, glm::vec3 to) { thrown[i].push_back(to); };
                // Every finish is appended rather than the last one kept, so the final check also
                // catches a round that finishes twice.
                BaseGameModeController::S().MatchFinished.Add([this, i](MatchResult r) { finished[i].push_back(r); }).Detach();
                auto* sgo = w.CreateGameObject("SpawnSystem");
                // Kept inactive while it is configured, so the controller has its links and spawn
                // points before its object becomes active.
                sgo->SetActive(false);
                sgo->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
                auto* spawn = sgo->AddComponent<Quillory::Match::SpawnSystemController>();
                spawn->links.currentMode = [] { return GameMode::GemsGrab; };
                // Index 0 is the answer for every request, so teammates get different points
                // through the assignment itself and not through luck.
                spawn->links.randomIndex = [](int32_t) { return 0; };
                using namespace Quillory::Match;
                spawn->_spawnPoints = {SpawnPointsByGameMode{
                    GameMode::GemsGrab,
                    {SpecialSpawnPoints{SpawnPointsType::FirstTeam, Points(3, -10)},
                     SpecialSpawnPoints{SpawnPointsType::SecondTeam, Points(3, 10)}}}};
                sgo->SetActive(true);
                spawns.push_back(spawn);
                auto* go = w.CreateGameObject("GameMode");
                // FromPlugin sends to view 2, so the two numbers must agree.
                go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
                auto* mode = go->AddComponent<GemsGrabGameModeController>();
                mode->Initialize(false);
                modes.push_back(mode);
            });
        }
        for (size_t i = 0; i < kClients; ++i) rig.Spawn(i, {0, 0, 0});
        // The steps let all four entities reach all four clients, which E(i, j) relies on.
        rig.hub.Step(6);
    }
    int32_t Actor(size_t i) { return rig.hub.Client(i).LocalActor(); }
    // Player j's entity as client i holds it.
    PlayerBaseEntity& E(size_t i, size_t j) { return rig.Of(i, Actor(j)); }
    // The first argument picks whose copy of the scores is read, the second whose score it is;
    // comparing clients shows whether their copies agree.
    int32_t Score(size_t client, size_t player, ScoreType t) { return modes[client]->GetScore(ids[player], t); }
    // Needs a room named "duel" to exist, since the lookup result is dereferenced directly.
    Realtime::HubRoom& Room() { return *rig.hub.hub().FindRoom("duel"); }
    // Stands in for the room plugin's state change. The list starts with the state number and a
    // server time in milliseconds; the end state adds the winning team and the final scores as
    // JSON.
    void FromPlugin(Realtime::RealtimeList args) {
        Room().SendCall(2, Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::ChangeCurrentGameStateRPC), std::move(args));
    }
    int32_t Now() { return rig.hub.Client(0).ServerTimestamp(); }
    // Runs 60 steps a second; adding 0.5 rounds to the nearest step, so 1.5 s is 90 steps.
    void Seconds(double s) {
        for (int f = 0; f < static_cast<int>(s * 60 + 0.5); ++f) rig.hub.Step();
    }
    // The pickable manager of every client reports the same collection.
    void Pick(size_t player) {
        // No pickup is simulated: the event is raised on every client with a throwaway gem, and
        // E(i, player) passes that client's own entity for the picker.
        for (size_t i = 0; i < kClients; ++i) {
            rig.On(i, [&] {
                auto* holder = rig.hub.World(i).world().CreateGameObject("Gem");
                holder->SetActive(false);
                auto* gem = holder->AddComponent<Quillory::Match::PickableItem>();
                gem->pickableType = Quillory::Match::PickableType::Gem;
                Quillory::Match::PickableManager::S().AnyPicked.Raise(gem, &E(i, player));
            });
        }
    }
};

TEST(GemsGrabHubMatch, TwoClientsASidePlayAGemsGrabRoundToItsEnd) {
    HubMatch m;
    // The first spawn: every client asks the room owner and places its player at its team's side.
    for (size_t i = 0; i < HubMatch::kClients; ++i) m.rig.On(i, [&] { m.modes[i]->HandlePlayerEvent(&m.E(i, i)); });
    // The assignment comes back from the room owner, so the wait is on the result and not on a
    // fixed step count; after 60 steps without it the test stops.
    ASSERT_TRUE(m.rig.hub.StepUntil([&] {
        for (size_t i = 0; i < HubMatch::kClients; ++i)
            if (!m.spawns[i]->HasAssignedSpawnPoint(m.ids[i])) return false;
        return true;
    }, 60));
    m.rig.hub.Step(2);
    for (size_t i = 0; i < HubMatch::kClients; ++i) {
        EXPECT_FLOAT_EQ(m.E(i, i).transform()->position().z, HubMatch::TeamOf(i) == 1 ? -10.0f : 10.0f) << m.ids[i];
    }
    EXPECT_NE(m.E(0, 0).transform()->position(), m.E(1, 1).transform()->position()) << "teammates get their own points";

    // The plugin starts the round two seconds ahead.
    m.FromPlugin({int32_t(1), int32_t(m.Now() + 2000)});
    // One second is short of the start time; the 1.5 s that follow bring the total to 2.5 s, half
    // a second past it.
    m.Seconds(1.0);
    for (auto* mode : m.modes) EXPECT_FALSE(mode->IsMatchRunning());
    m.Seconds(1.5);
    for (auto* mode : m.modes) EXPECT_TRUE(mode->IsMatchRunning());

    // "c" picks two gems, "a" one: every client counts them.
    m.Pick(2);
    // Two pickups take "c" to 2 current gems and a common score of 20, so a gem is worth 10.
    m.Pick(2);
    m.Pick(0);
    for (size_t i = 0; i < HubMatch::kClients; ++i) {
        EXPECT_EQ(m.Score(i, 2, ScoreType::CurrentGems), 2) << i;
        EXPECT_EQ(m.Score(i, 2, ScoreType::CommonScore), 20) << i;
        EXPECT_EQ(m.Score(i, 0, ScoreType::GemsPickedUp), 1) << i;
    }

    // "a" (client 0) kills "c" (client 2): client 0 sees the hit.
    m.rig.On(0, [&] { m.E(0, 2).ApplyDamage(10000, &m.E(0, 0), nullptr); });
    m.rig.hub.Step(4);
    struct Row {
        size_t client;
        int32_t killerPoints;  // "a"'s ability points on that client: 10 for its gem, plus the kill's
    };
    // The kill lifts the common score of "a" from 10 to 50 on all clients, but its ability points
    // only on clients 0 and 2, the killer's and the victim's. The common score of "c" goes from 20
    // to 80.
    for (const Row r : {Row{0, 50}, Row{1, 10}, Row{2, 50}, Row{3, 10}}) {
        EXPECT_TRUE(m.E(r.client, 2).IsKilled()) << r.client;
        EXPECT_EQ(m.Score(r.client, 0, ScoreType::Kills), 1) << r.client;
        EXPECT_EQ(m.Score(r.client, 0, ScoreType::CommonScore), 50) << r.client;
        EXPECT_EQ(m.Score(r.client, 0, ScoreType::AbilitiesPoints), r.killerPoints) << r.client;
        EXPECT_EQ(m.Score(r.client, 2, ScoreType::Deaths), 1) << r.client;
        EXPECT_EQ(m.Score(r.client, 2, ScoreType::CommonScore), 80) << r.client;
        EXPECT_EQ(m.Score(r.client, 2, ScoreType::CurrentGems), 0) << r.client;
        EXPECT_EQ(m.thrown[r.client].size(), r.client == 2 ? 2u : 0u) << "only the victim's client throws its gems";
        const auto& reserved = m.spawns[r.client]->ReservedPointsByTeam();
        // The count is tested first because at() throws for an absent team.
        EXPECT_TRUE(reserved.count(2) && reserved.at(2).size() == 1u) << "the reservation reaches " << r.client;
    }

    // The victim's client respawns it at the reserved point; the others see it come back.
    glm::vec3 at{0};
    m.rig.On(2, [&] {
        at = m.spawns[2]->GetAssignedSpawnPoint("c", 2)->Position();
        m.modes[2]->RequestRespawn(&m.E(2, 2));
    });
    m.rig.hub.Step(4);
    for (size_t i = 0; i < HubMatch::kClients; ++i) EXPECT_FALSE(m.E(i, 2).IsKilled()) << i;
    EXPECT_FLOAT_EQ(at.z, 10.0f);

    // Out of combat the local player heals: "d" (client 3) hits "a", whose own client heals it 8 s later.
    m.rig.On(3, [&] { m.E(3, 0).ApplyDamage(40, &m.E(3, 3), nullptr); });
    m.rig.hub.Step(4);
    // Expected health is worked out from the real maximum: if it were 100, the hit would leave 60
    // and one heal would bring 75.
    const float max = m.E(0, 0).MaxHealth();
    ASSERT_FLOAT_EQ(m.E(0, 0).CurrentHealth(), max - 40);
    EXPECT_TRUE(m.modes[0]->IsRegenerating());
    EXPECT_FALSE(m.modes[1]->IsRegenerating()) << "only the owner's client heals its player";
    // Together with the four steps above this is about 7.6 s after the hit, so no heal is due yet;
    // one more second passes the 8 s mark and allows exactly one heal of 15 percent.
    m.Seconds(7.5);
    EXPECT_FLOAT_EQ(m.E(0, 0).CurrentHealth(), max - 40);
    m.Seconds(1.0);
    EXPECT_FLOAT_EQ(m.E(0, 0).CurrentHealth(), max - 40 + 0.15f * max);

    // The end timer, then the end with team 1 winning and the plugin's final scores.
    m.FromPlugin({int32_t(2), int32_t(m.Now() + 15000)});
    m.rig.hub.Step(2);
    for (auto* mode : m.modes) EXPECT_EQ(mode->currentGameState, CurrentGameState::EndRoundTimer);
    // The plugin's figures replace the local ones: "a" had 50, so adding would give 200 where 150
    // is expected.
    m.FromPlugin({int32_t(3), int32_t(m.Now()), int32_t(1),
                  std::string(R"({"a":{"Kills":1,"CommonScore":150},"c":{"Deaths":1,"CommonScore":80}})")});
    m.rig.hub.Step(2);
    for (size_t i = 0; i < HubMatch::kClients; ++i) {
        const MatchResult expected = HubMatch::TeamOf(i) == 1 ? MatchResult::Victory : MatchResult::Defeat;
        EXPECT_EQ(m.finished[i], std::vector<MatchResult>{expected}) << i;
        EXPECT_EQ(m.Score(i, 0, ScoreType::CommonScore), 150) << i;
        EXPECT_FALSE(m.modes[i]->IsMatchRunning()) << i;
    }
}

}  // namespace
