/*
 * Plays a gems-grab match between two simulated clients and checks scoring, gem drops, respawns,
 * regeneration and the round states. Most tests call the mode's handlers directly on client 0 and
 * then read its scores, its spawn reservations and the calls recorded by a fake display. Code that
 * touches a client's singletons or world runs inside rig.On for that client. Stepping the hub lets
 * messages travel between the clients, while GemsRig::Seconds advances a single client's world.
 * Each test, or each case of a table, builds its own rig, so scores start from nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/player/entity/PlayerEffectType.h"
#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/pickables/PickableItem.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/IGemsGrabUI.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"
#include "src/match/player/entity/PlayerRig.h"

using namespace Quillory::Modes;
using Quillory::Match::GameMode;
using Quillory::Match::PickableType;
using Quillory::Match::PlayerBaseEntity;
using Realtime::RealtimeArgs;

namespace {

// What the mode asks of its display, recorded.
class FakeDisplay : public Engine::Behaviour, public IGemsGrabUI {
public:
    // One line per call in order of arrival, so a single comparison checks the order, the
    // arguments and that nothing else was asked.
    std::vector<std::string> calls;
    // Rounds to the nearest second: a deadline 2 s ahead may have 1.98 s left by the time it gets
    // here, and still reads 2.
    void StartEndRoundCountdown(float s) override { calls.push_back("countdown " + std::to_string(int(s + 0.5f))); }
    void StopEndRoundCountdown() override { calls.push_back("stop"); }
    void StartPreStartTimer(float s) override { calls.push_back("prestart " + std::to_string(int(s + 0.5f))); }
    void StartEndGame(MatchResult r) override { calls.push_back("end " + std::to_string(static_cast<int>(r))); }
    void ShowRoundStart() override { calls.push_back("roundstart"); }
    void OnScoreChanged(const std::string& id, ScoreType t, int32_t n) override {
        calls.push_back("score " + id + " " + std::to_string(static_cast<int>(t)) + " " + std::to_string(n));
    }
};

// A row along x at the given z: Points(3, -5) gives (0, 0, -5), (1, 0, -5) and (2, 0, -5). The two
// teams thus get separate places.
std::shared_ptr<Quillory::Match::SpawnPointList> Points(int n, float z) {
    auto list = std::make_shared<Quillory::Match::SpawnPointList>();
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Quillory::Match::SpawnPoint>();
        p->position = {static_cast<float>(i), 0, z};
        list->push_back(p);
    }
    return list;
}

// Two clients: client 0's local player "me" and bot "bot" of team 1, client 1's player "you" and
// bot "rbot" of team 2, each client with a gems-grab mode, a spawn system and a fake display.
struct GemsRig {
    Testing::PlayerRig rig{2};
    // The three vectors are filled in client order, so index 0 is the client of "me" and index 1
    // that of "you".
    std::vector<GemsGrabGameModeController*> modes;
    std::vector<FakeDisplay*> displays;
    std::vector<Quillory::Match::SpawnSystemController*> spawns;
    // Start and target of each gem thrown by client 0; client 1 does not record its throws.
    std::vector<std::pair<glm::vec3, glm::vec3>> thrown;

    GemsRig() {
        for (size_t i = 0; i < 2; ++i) {
            rig.ClientState(i).mode = GameMode::GemsGrab;
            const int32_t team = static_cast<int32_t>(i + 1);
            const std::string id = i == 0 ? "me" : "you";
            EXPECT_TRUE(rig.Join(i, team, id));
            // The defaults differ per client, so they are set inside On, and before the mode is
            // created. The stored lambdas copy id and team because they outlive this loop pass.
            rig.On(i, [&, i, team, id] {
                auto& w = rig.hub.World(i).world();
                auto& d = BaseGameModeController::S().defaults;
                d.localPlayerId = [id] { return id; };
                d.localTeam = [team] { return team; };
                d.isRegisteredPlayer = [](const std::string&) { return true; };
                auto& g = GemsGrabGameModeController::GgS().defaults;
                // A fixed value in place of chance makes the scatter of thrown gems repeatable.
                g.random01 = [] { return 0.75f; };
                if (i == 0) g.throwGem = [this](glm::vec3 a, glm::vec3 b) { thrown.emplace_back(a, b); };
                auto* sgo = w.CreateGameObject("SpawnSystem");
                // Kept inactive until the view id, the links and the spawn points are in place, so
                // the controller does not start half set up.
                sgo->SetActive(false);
                sgo->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
                auto* spawn = sgo->AddComponent<Quillory::Match::SpawnSystemController>();
                spawn->links.currentMode = [] { return GameMode::GemsGrab; };
                // Takes the first candidate each time, so reservations do not vary between runs.
                spawn->links.randomIndex = [](int32_t) { return 0; };
                using namespace Quillory::Match;
                spawn->_spawnPoints = {SpawnPointsByGameMode{
                    GameMode::GemsGrab,
                    {SpecialSpawnPoints{SpawnPointsType::FirstTeam, Points(3, -5)},
                     SpecialSpawnPoints{SpawnPointsType::SecondTeam, Points(3, 5)}}}};
                sgo->SetActive(true);
                spawns.push_back(spawn);
                auto* go = w.CreateGameObject("GameMode");
                go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
                auto* mode = go->AddComponent<GemsGrabGameModeController>();
                auto* ui = w.CreateGameObject("Display");
                displays.push_back(ui->AddComponent<FakeDisplay>());
                // The display is attached and the events are subscribed before anybody spawns, so
                // the mode is listening when the players appear.
                mode->AttachUi(ui);
                mode->SubscribePlayerEvents();
                modes.push_back(mode);
            });
        }
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {1, 0, 0}, {true, "bot", int32_t(1), "bot"});
        rig.Spawn(1, {0, 0, 9});
        rig.Spawn(1, {1, 0, 9}, {true, "rbot", int32_t(2), "rbot"});
        // Gives the spawns time to reach the other client; E needs client 0's copies of "you" and
        // "rbot".
        rig.hub.Step(4);
    }
    // Entities as client 0 holds them.
    PlayerBaseEntity& E(const std::string& id) {
        // Players are found by the actor number of the client that owns them; an id other than
        // "me" and "you" is looked up as a bot.
        if (id == "me") return rig.Of(0, rig.hub.Client(0).LocalActor());
        if (id == "you") return rig.Of(0, rig.hub.Client(1).LocalActor());
        return rig.Bot(0, id);
    }
    int32_t Score(const std::string& id, ScoreType t, size_t client = 0) { return modes[client]->GetScore(id, t); }
    // Rounds to whole frames at 60 a second and steps one world only. The other client stands
    // still meanwhile, so use hub.Step where a message has to cross.
    void Seconds(double s, size_t client = 0) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) rig.hub.World(client).Step();
    }
};

TEST(GemsGrabMode, KillsScoreByWhoKilledWhomAndWhichClientRunsTheVictim) {
    struct Case {
        const char* victim;
        const char* killer;  // "" : a mob, a trap or the zone
        int32_t killerPoints, killerScore, killerKills;
        bool reserved;  // this client reserves the victim's respawn
    };
    // Seen from client 0, the killer's ability points are 40 if the killer is its local player
    // plus 40 if it runs the victim. So "me" killing "bot" gives 80, "you" killing "bot" 40, and
    // "you" killing "rbot" 0. The common score of 40 and the kill count once in each case, even
    // between teammates. Only victims run here, "bot" and "me", get a reservation.
    for (const Case c : {Case{"bot", "me", 80, 40, 1, true}, Case{"you", "me", 40, 40, 1, false},
                         Case{"bot", "you", 40, 40, 1, true}, Case{"rbot", "you", 0, 40, 1, false},
                         Case{"me", "", 0, 0, 0, true}, Case{"you", "", 0, 0, 0, false}}) {
        GemsRig r;
        r.rig.On(0, [&] {
            PlayerBaseEntity* killer = *c.killer ? &r.E(c.killer) : nullptr;
            // Only client 0's mode is told, and the victim is not really killed, so the scores
            // below come from this one call.
            r.modes[0]->OnPlayerKilled(&r.E(c.victim), killer);
            EXPECT_EQ(r.Score(c.victim, ScoreType::Deaths), 1) << c.victim << " by " << c.killer;
            // The victim's own common score rises by 60 too, with or without a killer.
            EXPECT_EQ(r.Score(c.victim, ScoreType::CommonScore), 60) << c.victim << " by " << c.killer;
            if (*c.killer) {
                EXPECT_EQ(r.Score(c.killer, ScoreType::AbilitiesPoints), c.killerPoints) << c.victim << " by " << c.killer;
                EXPECT_EQ(r.Score(c.killer, ScoreType::CommonScore), c.killerScore) << c.victim << " by " << c.killer;
                EXPECT_EQ(r.Score(c.killer, ScoreType::Kills), c.killerKills) << c.victim << " by " << c.killer;
            }
            const auto point = r.spawns[0]->GetAssignedSpawnPoint(c.victim, r.E(c.victim).PlayerTeam());
            EXPECT_EQ(point != nullptr, c.reserved) << c.victim << " by " << c.killer;
        });
        // The reservation reaches every client of the room.
        r.rig.hub.Step(3);
        for (size_t client = 0; client < 2; ++client) {
            const auto& reserved = r.spawns[client]->ReservedPointsByTeam();
            // The first letter gives the team: "you" and "rbot" are team 2, "me" and "bot" team 1.
            // The count check must come before at, which throws on a missing team.
            const int32_t team = c.victim[0] == 'y' || c.victim[0] == 'r' ? 2 : 1;
            EXPECT_EQ(reserved.count(team) && !reserved.at(team).empty(), c.reserved) << c.victim << " on " << client;
        }
    }
}

TEST(GemsGrabMode, GemsCountPerPickupAndADeathThrowsThemFromTheClientThatRunsTheVictim) {
    GemsRig r;
    int raised = 0;
    r.rig.On(0, [&] {
        // Items on an inactive object: nothing of theirs runs.
        auto* holder = r.rig.hub.World(0).world().CreateGameObject("Items");
        holder->SetActive(false);
        auto& gem = *holder->AddComponent<Quillory::Match::PickableItem>();
        gem.pickableType = PickableType::Gem;
        auto& health = *holder->AddComponent<Quillory::Match::PickableItem>();
        health.pickableType = PickableType::HealthPack;
        GemsGrabGameModeController::GgS().GemPicked.Add([&](Quillory::Match::PickableItem*, PlayerBaseEntity*) { ++raised; }).Detach();
        // Three gems at 10 points each make the 30 expected below. With the one for "you" the
        // event is raised four times; the health pack adds nothing.
        for (int i = 0; i < 3; ++i) r.modes[0]->OnPickableCollected(&gem, &r.E("bot"));
        r.modes[0]->OnPickableCollected(&health, &r.E("bot"));
        r.modes[0]->OnPickableCollected(&gem, &r.E("you"));
    });
    EXPECT_EQ(raised, 4) << "gems only";
    EXPECT_EQ(r.Score("bot", ScoreType::CurrentGems), 3);
    EXPECT_EQ(r.Score("bot", ScoreType::GemsPickedUp), 3);
    EXPECT_EQ(r.Score("bot", ScoreType::AbilitiesPoints), 30);
    EXPECT_EQ(r.Score("bot", ScoreType::CommonScore), 30);
    r.rig.On(0, [&] {
        r.modes[0]->OnPlayerKilled(&r.E("you"), nullptr);  // another client's player: its gems go, not thrown here
        EXPECT_TRUE(r.thrown.empty());
        r.modes[0]->OnPlayerKilled(&r.E("bot"), nullptr);
    });
    EXPECT_EQ(r.Score("you", ScoreType::CurrentGems), 0);
    EXPECT_EQ(r.Score("bot", ScoreType::CurrentGems), 0);
    EXPECT_EQ(r.Score("bot", ScoreType::GemsPickedUp), 3) << "picked gems stay counted";
    ASSERT_EQ(r.thrown.size(), 3u);
    // Gems leave from 0.3 above the victim's position and land at the same height, within the
    // scatter radius. The small tolerance only absorbs float rounding.
    const glm::vec3 start = r.E("bot").transform()->position() + glm::vec3(0, 0.3f, 0);
    for (const auto& [from, to] : r.thrown) {
        EXPECT_LT(glm::distance(from, start), 1e-4f);
        EXPECT_FLOAT_EQ(to.y, from.y);
        EXPECT_LE(glm::distance(from, to), GemsGrabGameModeController::kGemScatterRadius + 1e-4f);
    }
}

TEST(GemsGrabMode, ARespawnTeleportsToTheReservedPointAndWithoutOneLogs) {
    GemsRig r;
    r.rig.On(0, [&] {
        auto& bot = r.E("bot");
        // Has to come before the kill: nothing is reserved yet, so the request only leaves a line
        // in the log.
        r.modes[0]->RequestRespawn(&bot);
        EXPECT_TRUE(r.rig.hub.World(0).HasLineContaining("no spawn point for bot"));
        // A real death this time, with no direct call to OnPlayerKilled: the reservation checked
        // below depends on the subscribed player events.
        bot.Kill();
    });
    r.rig.hub.Step(2);
    r.rig.On(0, [&] {
        auto& bot = r.E("bot");
        ASSERT_TRUE(bot.IsKilled());
        ASSERT_TRUE(r.spawns[0]->GetAssignedSpawnPoint("bot", 1)) << "the death reserved a point";
        // Copied before the respawn, so the comparison does not depend on the reservation
        // outlasting it.
        const glm::vec3 at = r.spawns[0]->GetAssignedSpawnPoint("bot", 1)->Position();
        std::vector<glm::vec3> teleports;
        bot.Teleported.Add([&](glm::vec3 p, glm::quat) { teleports.push_back(p); }).Detach();
        r.modes[0]->RequestRespawn(&bot);
        EXPECT_FALSE(bot.IsKilled());
        ASSERT_EQ(teleports.size(), 1u);
        EXPECT_LT(glm::distance(teleports[0], at), 1e-4f);
    });
}

TEST(GemsGrabMode, RegenerationWaitsEightSecondsAfterTheLastDamageThenHealsEveryTwo) {
    GemsRig r;
    auto& me = r.E("me");
    const float max = me.MaxHealth();
    ASSERT_GT(max, 0);
    r.rig.On(0, [&] {
        // Health is set by hand, since the damage calls below only report a hit and take nothing
        // off.
        me.SetCurrentHealth(max * 0.5f);
        r.modes[0]->OnAnyPlayerDamaged(&r.E("bot"), 10, nullptr);  // not the local player: nothing
        EXPECT_FALSE(r.modes[0]->IsRegenerating());
        r.modes[0]->OnAnyPlayerDamaged(&me, 10, nullptr);
    });
    r.Seconds(7.0);
    // Counted from the first hit, this restart at 7 s moves the first heal from 8 s to 15 s. The
    // check at 14.5 s still finds half health, the one at 15.5 s finds 0.65.
    r.rig.On(0, [&] { r.modes[0]->OnAnyPlayerDamaged(&me, 10, nullptr); });  // restarts the wait
    r.Seconds(7.5);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), max * 0.5f);
    r.Seconds(1.0);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), max * 0.65f);
    EXPECT_TRUE(me.IsEffectShown(Quillory::Match::PlayerEffectType::HealParticleLoop));
    r.Seconds(2.0);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), max * 0.8f);
    // Covers two steps: 0.8 to 0.95, then 1.1 cut to the maximum. The next 2 s let a further step
    // find full health and hide the effect.
    r.Seconds(4.0);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), max);
    r.Seconds(2.0);
    EXPECT_FALSE(me.IsEffectShown(Quillory::Match::PlayerEffectType::HealParticleLoop)) << "full health shows none";
    r.rig.On(0, [&] { me.Kill(); });  // the fatal damage restarts the wait too
    // Longer than the full wait of eight seconds, so a heal that survived the death would have
    // lifted the health above 0.
    r.Seconds(8.5);
    EXPECT_FALSE(r.modes[0]->IsRegenerating()) << "a death ends the regeneration";
    EXPECT_FALSE(me.IsEffectShown(Quillory::Match::PlayerEffectType::HealParticleLoop));
    EXPECT_EQ(me.CurrentHealth(), 0.0f) << "the dead are not healed";
}

TEST(GemsGrabMode, EndRoundSetsTheFinalScoresAndEndsByTheWinningTeam) {
    struct Case {
        int32_t winner;
        MatchResult result;
    };
    // Client 0 is team 1, so winner 1 is its victory and winner 2 its defeat; 0 stands for no
    // winner.
    for (const Case c : {Case{0, MatchResult::Draw}, Case{1, MatchResult::Victory}, Case{2, MatchResult::Defeat}}) {
        GemsRig r;
        std::vector<MatchResult> finished;
        r.rig.On(0, [&] {
            BaseGameModeController::S().MatchFinished.Add([&](MatchResult m) { finished.push_back(m); }).Detach();
            r.modes[0]->StartMatch();
            // Must be replaced, not added to: the final message says 2 kills, and the score ends
            // at 2, not 7.
            r.modes[0]->AddScore("me", ScoreType::Kills, 5);
            // Score types may be keyed by name or by number, and both forms occur in this one
            // message.
            const std::string scores = R"({"me":{"Kills":2,"CommonScore":140},"you":{"4":7}})";
            // The first value is the new state, 3 for the end of the round; the winning team and
            // the scores come last.
            const RealtimeArgs end({int32_t(3), int32_t(0), c.winner, scores});
            r.modes[0]->OnGameStateChanged(end);
            r.modes[0]->OnGameStateChanged(end);  // a resent end changes nothing
        });
        EXPECT_EQ(finished, std::vector<MatchResult>{c.result}) << c.winner;
        // The exact match also shows that neither the added kills nor the final scores produce a
        // score line, and that the resent end is not shown twice.
        EXPECT_EQ(r.displays[0]->calls, std::vector<std::string>{"end " + std::to_string(static_cast<int>(c.result))});
        EXPECT_EQ(r.Score("me", ScoreType::Kills), 2);
        EXPECT_EQ(r.Score("me", ScoreType::CommonScore), 140);
        EXPECT_EQ(r.Score("you", static_cast<ScoreType>(4)), 7) << "types by number";
        EXPECT_EQ(r.modes[0]->currentGameState, CurrentGameState::EndRound);
    }
}

TEST(GemsGrabMode, AMalformedEndRoundIsDroppedWithoutAnyChange) {
    GemsRig r;
    r.rig.On(0, [&] {
        r.modes[0]->StartMatch();
        r.modes[0]->SetScore("me", ScoreType::Kills, 3);
        // "Kills" holds text where a number belongs. The message is dropped as a whole: the valid
        // state and winner in it are not applied either, so the match runs on with 3 kills.
        r.modes[0]->OnEventFired(Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::ChangeCurrentGameStateRPC),
                                 RealtimeArgs({int32_t(3), int32_t(0), int32_t(1), std::string(R"({"me":{"Kills":"x"}})")}));
    });
    EXPECT_TRUE(r.modes[0]->IsMatchRunning());
    EXPECT_EQ(r.Score("me", ScoreType::Kills), 3);
    EXPECT_TRUE(r.displays[0]->calls.empty());
}

TEST(GemsGrabMode, TheRoundStartsOnceAfterItsCountdownAndAResumedRoundOnlyStopsTheEndTimer) {
    GemsRig r;
    auto* m = r.modes[0];
    auto& client = r.rig.hub.Client(0);
    r.rig.On(0, [&] {
        const int32_t now = client.ServerTimestamp();
        // State 1 carries the start of the round in server milliseconds; 2000 ahead gives the
        // "prestart 2" below.
        m->OnGameStateChanged(RealtimeArgs({int32_t(1), int32_t(now + 2000)}));
    });
    // The round counts as started at once, while IsMatchRunning turns true only when the countdown
    // is over: false after 1.5 s, true after 2.5 s.
    r.rig.On(0, [&] { EXPECT_TRUE(Quillory::Match::GameController::S().RoundStarted); });
    EXPECT_EQ(r.displays[0]->calls, (std::vector<std::string>{"roundstart", "prestart 2"}));
    r.Seconds(1.5);
    EXPECT_FALSE(m->IsMatchRunning());
    r.Seconds(1.0);
    EXPECT_TRUE(m->IsMatchRunning());
    // Cleared so that the list below holds only what the end timer and its cancelling ask for.
    r.displays[0]->calls.clear();
    r.rig.On(0, [&] {
        const int32_t now = client.ServerTimestamp();
        m->OnGameStateChanged(RealtimeArgs({int32_t(2), int32_t(now + 8000)}));
        EXPECT_EQ(m->currentGameState, CurrentGameState::EndRoundTimer);
        // State 1 again, now out of the end timer: the display gets a single "stop", with no
        // second "roundstart" or "prestart".
        m->OnGameStateChanged(RealtimeArgs({int32_t(1), int32_t(now)}));
    });
    EXPECT_EQ(r.displays[0]->calls, (std::vector<std::string>{"countdown 8", "stop"}));
    EXPECT_EQ(m->currentGameState, CurrentGameState::RoundInProgress);
}

TEST(GemsGrabMode, AReconnectedPlayersGemsRecountTheBars) {
    GemsRig r;
    r.rig.On(0, [&] {
        r.modes[0]->SetScore("you", ScoreType::CurrentGems, 4);
        // Drops whatever SetScore reported, so the one remaining line must come from the
        // reconnection: type 2 is CurrentGems, with 4 gems.
        r.displays[0]->calls.clear();
        r.modes[0]->OnPlayerReconnected("you");
    });
    EXPECT_EQ(r.displays[0]->calls, std::vector<std::string>{"score you 2 4"});
}

}  // namespace
