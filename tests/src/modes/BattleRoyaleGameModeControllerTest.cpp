/*
 * Runs BattleRoyaleGameModeController on a simulated client and checks its match rules, from
 * counting living teams and ending the round to gem drops, revives, spawn placement and plugin
 * data. BrRig joins a local player, binds fake services that write what the mode asks of them into
 * the rig, then creates the mode and subscribes it to player events. Tests spawn and kill bots or
 * hand the mode plugin arguments, and then compare the recorded calls. Delays are checked by
 * stepping frames to just before and just after the moment something is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/BuffsManager.h"
#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BattleRoyaleEnergyPointsBalance.h"
#include "matchbase/IBattleRoyaleZoneService.h"
#include "matchbase/IRandomDraw.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/IBattleRoyaleDisplay.h"
#include "matchbase/IGemThrower.h"
#include "modes/IMatchEndService.h"
#include "modes/IModeSelection.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"
#include "src/match/player/entity/PlayerRig.h"
#include "support/TestWorld.h"

using namespace Quillory::Modes;
using Quillory::Match::GameMode;
using Quillory::Match::PickableType;
using Quillory::Match::PlayerBaseEntity;
using Realtime::RealtimeArgs;

namespace {

// Wraps plain values as received arguments. Tests pass them straight to the mode's handlers, so
// the sender check of OnEventFired is not involved.
RealtimeArgs Args(Realtime::RealtimeList values) { return RealtimeArgs(std::move(values)); }

// A battle-royale mode on client 0 of a player rig; "me" is the local player of team 1.
struct BrRig {
    // The mode's services: each fake answers from the rig or writes down what the mode asked.
    struct Selection : IModeSelection {
        // The mode is fixed here, but TestBotsMap reads the rig at each call, so a test can still
        // change testBots after the rig is built.
        Selection(BrRig& r, GameMode m) : rig(r), mode(m) {}
        GameMode CurrentMode() override { return mode; }
        bool TestBotsMap() override { return rig.testBots; }
        BrRig& rig;
        GameMode mode;
    };
    struct Draws : Quillory::Match::IRandomDraw {
        // A constant draw makes every run repeat the same random choices.
        float Random01() override { return 0.25f; }
    };
    struct Gems : Quillory::Match::IGemThrower {
        explicit Gems(BrRig& r) : rig(r) {}
        void ThrowGem(glm::vec3 from, glm::vec3 to) override { rig.thrown.emplace_back(from, to); }
        BrRig& rig;
    };
    struct Display : IBattleRoyaleDisplay {
        explicit Display(BrRig& r) : rig(r) {}
        void ShowRespawnTimer(bool local, int32_t s, const std::string& name) override {
            // A bot's timer with 12 seconds left becomes "timer 0 12 a"; the first number is 1 for
            // the local player and 0 for others.
            rig.ui.push_back("timer " + std::to_string(local) + " " + std::to_string(s) + " " + name);
        }
        BrRig& rig;
    };
    struct MatchEnd : IMatchEndService {
        explicit MatchEnd(BrRig& r) : rig(r) {}
        void EndOfMatch(MatchResult r, int32_t team, int32_t smallest,
                        const BaseGameModeController::ScoreTable&) override {
            // The entry holds the result, the winning team and the smallest team size; the score
            // table is not recorded.
            rig.ui.push_back("end " + std::to_string(static_cast<int>(r)) + " " + std::to_string(team) + " " +
                             std::to_string(smallest));
        }
        BrRig& rig;
    };

    // Before the rig: the fakes write here until the rig's worlds are gone.
    std::vector<std::pair<glm::vec3, glm::vec3>> thrown;
    // Shared by the display and the match end fake, so their calls stay in the order in which the
    // mode made them.
    std::vector<std::string> ui;
    bool testBots = false;
    int32_t localTeam = 1;
    Testing::PlayerRig rig{1};
    BattleRoyaleGameModeController* mode = nullptr;

    explicit BrRig(GameMode m = GameMode::BattleRoyale) {
        rig.ClientState(0).mode = m;
        EXPECT_TRUE(rig.Join(0, 1, "me"));
        rig.On(0, [&] {
            // The defaults and the services are in place before the mode component is created, so
            // it finds them from its first moment.
            auto& d = BaseGameModeController::S().defaults;
            d.localPlayerId = [] { return std::string("me"); };
            d.localTeam = [this] { return localTeam; };
            // Every id counts as registered, which lets tests give scores to ids that have no
            // entity, such as "bot" in the plugin's final scores.
            d.isRegisteredPlayer = [](const std::string&) { return true; };
            auto& w = Engine::Services::Of(rig.hub.World(0).world());
            w.Bind<IModeSelection>(std::make_shared<Selection>(*this, m));
            w.Bind<Quillory::Match::IRandomDraw>(std::make_shared<Draws>());
            w.Bind<Quillory::Match::IGemThrower>(std::make_shared<Gems>(*this));
            w.Bind<IBattleRoyaleDisplay>(std::make_shared<Display>(*this));
            w.Bind<IMatchEndService>(std::make_shared<MatchEnd>(*this));
            auto* go = rig.hub.World(0).world().CreateGameObject("GameMode");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
            mode = go->AddComponent<BattleRoyaleGameModeController>();
            // Called directly so that spawns and deaths reach the mode without Initialize, which
            // also asks the plugin for a zone and is tested on its own.
            mode->SubscribePlayerEvents();
        });
    }
    // The bot belongs to client 0 and uses its id as its name too. The two steps let the spawn
    // take effect before the test goes on.
    void Spawn(const std::string& id, int32_t team, glm::vec3 at = {0, 0, 0}) {
        rig.Spawn(0, at, {true, id, team, id});
        rig.hub.Step(2);
    }
    PlayerBaseEntity& Bot(const std::string& id) { return rig.Bot(0, id); }
    void Kill(const std::string& id) {
        rig.On(0, [&] { Bot(id).Kill(); });
    }
    void Step(int frames = 1) { rig.hub.Step(frames); }
    // Steps only client 0's world at 60 frames a second, unlike Step, which steps the whole hub.
    // Adding 0.5 rounds to the nearest frame: 1.1 seconds are 66 frames.
    void Seconds(double s) {
        auto& tw = rig.hub.World(0);
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) tw.Step();
    }
};

TEST(BattleRoyaleMode, AliveTeamsCountPlayersOnceAndTeamsOnlyWhenTheirLastPlayerGoes) {
    BrRig r;
    auto* m = r.mode;
    std::vector<int32_t> teams, players;
    // The address of the vector serves as the key under which the handler is removed at the end of
    // the test.
    m->AddAliveTeamsChangedHandler(Engine::EventKey::Of(&teams), [&](int32_t n) { teams.push_back(n); });
    m->AlivePlayersChanged.Add([&](int32_t n) { players.push_back(n); }).Detach();
    r.rig.On(0, [&] {
        m->UpdateAliveTeams(1, "a", false);
        m->UpdateAliveTeams(1, "a", false);  // already alive: not counted twice
        // A team match begins once a team has two players: not with "a" alone, but as soon as "b"
        // joins team 1.
        EXPECT_FALSE(m->IsTeamMatch());
        m->UpdateAliveTeams(2, "c", false);
        m->UpdateAliveTeams(1, "b", false);
        EXPECT_TRUE(m->IsTeamMatch());
        m->UpdateAliveTeams(3, "x", true);  // not alive: nothing
        m->UpdateAliveTeams(1, "a", true);  // team 1 keeps "b": no team event
        m->UpdateAliveTeams(1, "b", true);
    });
    EXPECT_EQ(players, (std::vector<int32_t>{1, 2, 3, 2, 1}));
    // An added player raises the team count even if it is unchanged, so "b" joining team 1 reports
    // 2 again. A removed player raises it only when the team is left empty, so losing "a" reports
    // nothing and losing "b" reports 1.
    EXPECT_EQ(teams, (std::vector<int32_t>{1, 2, 2, 1}));
    EXPECT_TRUE(m->IsTeamMatch()) << "a team match stays one";
    EXPECT_EQ(m->AliveTeamsCount(), 1);
    EXPECT_TRUE(m->IsEndRoutineRunning());
    m->RemoveAliveTeamsChangedHandler(Engine::EventKey::Of(&teams));
}

TEST(BattleRoyaleMode, TwoTeamsLostWithinTheDelayEndTheRoundOnceAndTheLocalEndMapsThePlace) {
    struct Case {
        int32_t place;  // 0: none stored
        MatchResult result;
    };
    // The local result depends on the stored place, not on the winning team: no place or place 1
    // is a victory, any later place tested is a draw, although team 3 wins each time and the local
    // player is in team 1.
    for (const Case c : {Case{0, MatchResult::Victory}, Case{1, MatchResult::Victory}, Case{2, MatchResult::Draw},
                         Case{15, MatchResult::Draw}}) {
        BrRig r;
        auto* m = r.mode;
        r.rig.On(0, [&] {
            m->StartMatch();
            if (c.place) m->SetScore("me", ScoreType::Place, c.place);
            // The letters map to teams: "a" is 1, "b" is 2 and "c" is 3, so team 3 is left after
            // the two losses below.
            for (const char* id : {"a", "b", "c"}) m->UpdateAliveTeams(id[0] - 'a' + 1, id, false);
            m->UpdateAliveTeams(1, "a", true);
            m->UpdateAliveTeams(2, "b", true);
        });
        EXPECT_TRUE(m->IsEndRoutineRunning());
        // Nothing may be shown after 5.5 seconds, and the end must be there after 6.5, so the
        // delay has to run out between the two.
        r.Seconds(5.5);
        EXPECT_TRUE(r.ui.empty());
        r.Seconds(1.0);
        EXPECT_EQ(r.ui, (std::vector<std::string>{"end " + std::to_string(static_cast<int>(c.result)) + " 3 1"}))
            << c.place;
        EXPECT_EQ(m->currentGameState, CurrentGameState::EndRound);
        EXPECT_FALSE(m->IsMatchRunning());
        r.rig.On(0, [&] { m->EndRoundLocal(); });
        EXPECT_EQ(r.ui.size(), 1u) << "a second end is ignored";
    }
}

TEST(BattleRoyaleMode, ThePluginsEndRoundSetsTheFinalScoresAndTheResultOfTheWinningTeam) {
    struct Case {
        int32_t winner;
        bool testBots;
        MatchResult result;  // None: ignored
    };
    // The local team is 1, so winner 0 is a draw, 1 a victory and 2 a defeat. On the test bots map
    // the plugin's end is ignored whatever team it names.
    for (const Case c : {Case{0, false, MatchResult::Draw}, Case{1, false, MatchResult::Victory},
                         Case{2, false, MatchResult::Defeat}, Case{1, true, MatchResult::None}}) {
        BrRig r;
        r.testBots = c.testBots;
        auto* m = r.mode;
        r.rig.On(0, [&] {
            m->StartMatch();
            // The first value, 3, is the end-of-round state, the third the winning team, and the
            // last the final scores by player id.
            m->OnGameStateChanged(Args({int32_t(3), int32_t(0), c.winner,
                                        std::string(R"({"me":{"Place":2,"Kills":4},"bot":{"7":1}})")}));
        });
        if (c.result == MatchResult::None) {
            EXPECT_TRUE(r.ui.empty());
            EXPECT_NE(m->currentGameState, CurrentGameState::EndRound);
            continue;
        }
        EXPECT_EQ(r.ui, (std::vector<std::string>{"end " + std::to_string(static_cast<int>(c.result)) + " " +
                                                  std::to_string(c.winner) + " 1"}));
        EXPECT_EQ(m->GetScore("me", ScoreType::Place), 2);
        EXPECT_EQ(m->GetScore("me", ScoreType::Kills), 4);
        EXPECT_EQ(m->GetScore("bot", ScoreType::Place), 1) << "a score type by number";
        EXPECT_EQ(m->currentGameState, CurrentGameState::EndRound);
        // A second end, now as a draw, must not add another entry.
        r.rig.On(0, [&] { m->OnGameStateChanged(Args({int32_t(3), int32_t(0), int32_t(0), std::string("{}")})); });
        EXPECT_EQ(r.ui.size(), 1u);
    }
}

TEST(BattleRoyaleMode, AMalformedEndRoundChangesNothing) {
    BrRig r;
    auto* m = r.mode;
    r.rig.On(0, [&] {
        m->StartMatch();
        // The valid place of "me" stands before the bad amount of "x". It must not be stored
        // either, so the whole document has to be checked before the first score changes. The
        // error leaves the handler as an exception.
        EXPECT_THROW(m->OnGameStateChanged(Args({int32_t(3), int32_t(0), int32_t(1),
                                                 std::string(R"({"me":{"Place":2},"x":{"Kills":"many"}})")})),
                     Realtime::RealtimeValueError);
    });
    EXPECT_TRUE(r.ui.empty());
    EXPECT_EQ(m->GetScore("me", ScoreType::Place), 0);
    EXPECT_TRUE(m->IsMatchRunning());
}

TEST(BattleRoyaleMode, SmallestTeamSizeIsOneWithoutTeamsAndTheCountdownDelayIsWrapSafe) {
    BrRig r;
    // With no teams at all the answer is 1, not 0.
    EXPECT_EQ(r.mode->SmallestTeamSize(), 1);
    r.Spawn("a", 1);
    r.Spawn("b", 1);
    r.Spawn("c", 2);
    EXPECT_EQ(r.mode->SmallestTeamSize(), 1);
    EXPECT_EQ(r.mode->TeamPlayers().at(1).size(), 2u);

    // The delay is start minus now in seconds, plus 2, or plus 20 when specific is set: 10000 -
    // 9000 is 1 second, which gives 3 and 21. The difference wraps with the 32-bit stamps:
    // INT32_MIN + 500 lies 1000 ms after INT32_MAX - 499. In the last case the start is 1 second
    // past, and -1 + 2 leaves 1.
    struct Case {
        int32_t start, now;
        bool specific;
        double seconds;
    };
    for (const Case c : {Case{10000, 9000, false, 3.0}, Case{10000, 9000, true, 21.0},
                         Case{INT32_MIN + 500, INT32_MAX - 499, false, 3.0},  // the stamp wrapped in between
                         Case{INT32_MAX - 499, INT32_MIN + 500, false, 1.0}}) {
        EXPECT_DOUBLE_EQ(BattleRoyaleGameModeController::CountdownDelaySeconds(c.start, c.now, c.specific), c.seconds)
            << c.start << " " << c.now;
    }
}

TEST(BattleRoyaleMode, TheRoundStartsAfterTheCountdownOnceAndAddsEveryRegisteredPlayer) {
    BrRig r;
    r.Spawn("a", 1);
    r.Spawn("b", 2);
    auto* m = r.mode;
    int started = 0;
    m->MatchStarted.Add([&] { ++started; }).Detach();
    r.rig.On(0, [&] {
        // Cleared first, because the mode starts no countdown for a round that is already marked
        // as started.
        Quillory::Match::GameController::S().RoundStarted = false;
        m->OnGameStateChanged(Args({int32_t(1), int32_t(0), int32_t(0), std::string()}));
        // Again while the countdown prepares, before it marks the round started: one countdown.
        m->OnGameStateChanged(Args({int32_t(1), int32_t(0), int32_t(0), std::string()}));
    });
    // The state changes as soon as the plugin's message arrives; the match itself starts only when
    // the countdown is over.
    EXPECT_EQ(m->currentGameState, CurrentGameState::RoundInProgress);
    EXPECT_EQ(m->AliveTeamsCount(), 2);
    r.Seconds(9.5);
    EXPECT_EQ(started, 0);
    r.Seconds(1.0);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(m->IsMatchRunning());
    r.rig.On(0, [&] {
        EXPECT_TRUE(Quillory::Match::GameController::S().RoundStarted);
        m->OnGameStateChanged(Args({int32_t(1), int32_t(0), int32_t(0), std::string()}));
    });
    // Longer than the first countdown, so a second one would have raised MatchStarted by now.
    r.Seconds(11);
    EXPECT_EQ(started, 1) << "a round already started is not counted down again";
}

TEST(BattleRoyaleMode, ADeadPlayerDropsOneToThreeGemsAndOnlyItsOwnerThrowsThem) {
    struct Case {
        int32_t gems;
        size_t thrown;
    };
    // The number of thrown gems is held between 1 and 3: 0 gems still throw 1, 2 throw 2, and 5
    // throw 3.
    for (const Case c : {Case{0, 1}, Case{2, 2}, Case{5, 3}}) {
        BrRig r;
        r.Spawn("a", 2, {3, 0, 0});
        r.rig.On(0, [&] { r.mode->SetScore("a", ScoreType::CurrentGems, c.gems); });
        r.Kill("a");
        EXPECT_EQ(r.thrown.size(), c.thrown) << c.gems;
        // The score drops to zero whatever number was thrown; with 5 gems, 3 are thrown and the
        // other 2 are lost.
        EXPECT_EQ(r.mode->GetScore("a", ScoreType::CurrentGems), 0);
        for (const auto& [from, to] : r.thrown) {
            // A gem starts 0.3 above the player's feet, here at height 0, and lands at most 2
            // units away measured along the ground.
            EXPECT_NEAR(from.y, 0.3f, 1e-4f);
            EXPECT_LE(glm::length(glm::vec2(to.x - from.x, to.z - from.z)), 2.0f + 1e-4f);
        }
        EXPECT_EQ(r.mode->GetScore("a", ScoreType::Deaths), 1);
    }
    BrRig r;
    r.Spawn("a", 2);
    // Makes client 0 treat the bot as another client's player; its death still reaches the mode,
    // but no gem may be thrown here.
    r.rig.On(0, [&] { r.Bot("a").SetIsMine(false); });
    r.Kill("a");
    EXPECT_TRUE(r.thrown.empty()) << "another client's player is thrown by its own client";
}

TEST(BattleRoyaleMode, AGemRaisesEveryLivingTeammateAndItsOwnerAppliesTheLevelsBuffs) {
    BrRig r;
    r.Spawn("a", 1);
    r.Spawn("b", 1);
    r.Spawn("c", 1);
    r.Spawn("e", 2);
    r.Kill("c");
    auto balance = std::make_shared<BattleRoyaleEnergyPointsBalance>();
    // Each entry is a damage factor followed by a health factor, and the number of gems picks the
    // entry: the first gem gives 1.2 and 1.5, the second 1.4 and 0.5.
    balance->balance = {{1.2f, 1.5f}, {1.4f, 0.5f}};
    balance->BuildDictionary();
    r.rig.On(0, [&] {
        BattleRoyaleEnergyPointsBalance::Install(balance);
        // This teammate still gains the gem score, but its multiplier has to stay at 1.
        r.Bot("b").SetIsMine(false);
        // Low health leaves room for the heal, which would otherwise be hidden by the health
        // limit.
        r.Bot("a").SetCurrentHealth(10);
        r.mode->OnPickableCollected(PickableType::Gem, 0, &r.Bot("a"));
    });
    EXPECT_EQ(r.mode->GetScore("a", ScoreType::CurrentGems), 1);
    EXPECT_EQ(r.mode->GetScore("b", ScoreType::CurrentGems), 1);
    EXPECT_EQ(r.mode->GetScore("c", ScoreType::CurrentGems), 0) << "a dead teammate gains nothing";
    EXPECT_EQ(r.mode->GetScore("e", ScoreType::CurrentGems), 0);
    auto buffs = Quillory::Abilities::BuffsManager::Of(r.rig.hub.World(0).world());
    r.rig.On(0, [&] {
        EXPECT_FLOAT_EQ(buffs.GetMultiplier("a", Quillory::Abilities::BuffType::MaxHealth), 1.5f);
        EXPECT_FLOAT_EQ(buffs.GetMultiplier("a", Quillory::Abilities::BuffType::Damage), 1.2f);
        EXPECT_FLOAT_EQ(buffs.GetMultiplier("b", Quillory::Abilities::BuffType::MaxHealth), 1.0f)
            << "only the owning client buffs its players";
    });
    const float healed = r.Bot("a").CurrentHealth();
    // The heal is the part of the health factor above 1, taken of the maximum health: 1.5 - 1 =
    // 0.5.
    EXPECT_NEAR(healed, 10 + r.Bot("a").MaxHealth() * 0.5f, 1e-3f);
    // The second level's health factor is below 1: no negative heal.
    r.rig.On(0, [&] { r.mode->OnPickableCollected(PickableType::Gem, 0, &r.Bot("a")); });
    EXPECT_EQ(r.mode->GetScore("a", ScoreType::CurrentGems), 2);
    EXPECT_FLOAT_EQ(r.Bot("a").CurrentHealth(), healed);
}

TEST(BattleRoyaleMode, EnergyLevelsOutsideTheTableTakeTheLastEntryAndABadAssetGivesOnes) {
    BattleRoyaleEnergyPointsBalance b;
    ASSERT_TRUE(BattleRoyaleEnergyPointsBalance::Read(
        Engine::Json::parse(R"({"balance":[{"damageMultiplier":1.1,"healthMultiplier":1.2},{"damageMultiplier":1.3,"healthMultiplier":1.4}]})"),
        b));
    b.BuildDictionary();
    struct Case {
        int32_t level;
        float damage, health;
    };
    // Levels count from 1. Past the end (3) and below the start (0 and -4) alike, the last entry
    // is used, here that of level 2.
    for (const Case c : {Case{1, 1.1f, 1.2f}, Case{2, 1.3f, 1.4f}, Case{3, 1.3f, 1.4f}, Case{0, 1.3f, 1.4f},
                         Case{-4, 1.3f, 1.4f}}) {
        EXPECT_FLOAT_EQ(b.DamageMultiplier(c.level), c.damage) << c.level;
        EXPECT_FLOAT_EQ(b.HealthMultiplier(c.level), c.health) << c.level;
    }
    // Three ways to be malformed: balance is not a list, the root is not an object, and a
    // multiplier is not a number.
    for (const char* bad : {R"({"balance":{}})", R"([1])", R"({"balance":[{"damageMultiplier":"x"}]})"}) {
        Testing::TestWorld tw;
        BattleRoyaleEnergyPointsBalance e;
        EXPECT_FALSE(BattleRoyaleEnergyPointsBalance::Read(Engine::Json::parse(bad), e)) << bad;
    }
    BattleRoyaleEnergyPointsBalance empty;
    empty.BuildDictionary();
    // Without entries the factor is 1, so multiplying by it changes nothing.
    EXPECT_FLOAT_EQ(empty.DamageMultiplier(1), 1.0f);
    // Rarity 1 is rare and 2 legendary; a number without a type of its own, such as 7, counts as
    // common.
    EXPECT_EQ(BattleRoyaleGameModeController::PickableTypeForRarity(2), PickableType::AbilityLegendary);
    EXPECT_EQ(BattleRoyaleGameModeController::PickableTypeForRarity(1), PickableType::AbilityRare);
    EXPECT_EQ(BattleRoyaleGameModeController::PickableTypeForRarity(7), PickableType::AbilityCommon);
}

// The spawn system with two teammate spawn points.
Quillory::Match::SpawnSystemController* AddSpawns(BrRig& r, std::vector<glm::vec3> points) {
    Quillory::Match::SpawnSystemController* spawn = nullptr;
    r.rig.On(0, [&] {
        auto& w = r.rig.hub.World(0).world();
        auto* go = w.CreateGameObject("Spawns");
        spawn = go->AddComponent<Quillory::Match::SpawnSystemController>();
        // With an empty list the world still gets a spawn system, only one without teammate
        // points.
        for (const auto& p : points) {
            auto* t = w.CreateGameObject("Mate", go->transform());
            t->transform()->SetPosition(p);
            spawn->listTeammatesSpawns.push_back(t->transform());
        }
    });
    return spawn;
}

TEST(BattleRoyaleMode, AReviveCountsDownPicksTheSpotNearestALivingTeammateAndAsksThePluginOnce) {
    BrRig r;
    // The living teammate "b" stands at (0, 0, 7), so (0, 0, 5) is nearest at distance 2, against
    // about 12.2 and 11.4 for the others. The enemy "e" is closest to (10, 0, 0), so choosing by
    // the wrong team would show.
    AddSpawns(r, {{10, 0, 0}, {0, 0, 5}, {-9, 0, 0}});
    r.Spawn("a", 1, {1, 0, 1});
    r.Spawn("b", 1, {0, 0, 7});
    r.Spawn("e", 2, {20, 0, 20});
    ASSERT_TRUE(r.mode->IsTeamMatch());
    r.Kill("a");
    EXPECT_TRUE(r.mode->IsReviving(&r.Bot("a")));
    EXPECT_FALSE(r.mode->ReviveFinalPart());
    // The countdown shows 12 at the kill and drops by one each second, so its last second begins
    // after 11. At 10.5 no point may be chosen yet; at 11.5 it must be, and the dead player
    // already stands on it.
    r.Seconds(10.5);
    EXPECT_FALSE(r.mode->RevivePosition(&r.Bot("a")));
    r.Seconds(1.0);
    ASSERT_TRUE(r.mode->RevivePosition(&r.Bot("a")));
    EXPECT_EQ(*r.mode->RevivePosition(&r.Bot("a")), glm::vec3(0, 0, 5));
    EXPECT_EQ(r.Bot("a").transform()->position(), glm::vec3(0, 0, 5));
    EXPECT_TRUE(r.mode->ReviveFinalPart());
    r.Seconds(2.0);
    EXPECT_FALSE(r.mode->IsReviving(&r.Bot("a")));
    std::vector<std::string> expected;
    for (int s = 12; s >= 1; --s) expected.push_back("timer 0 " + std::to_string(s) + " a");
    expected.push_back("timer 0 0 a");
    // After the zero comes one closing call with -1 and no name.
    expected.push_back("timer 0 -1 ");
    EXPECT_EQ(r.ui, expected);
    const auto* plugin = r.rig.hub.Plugin("duel");
    ASSERT_NE(plugin, nullptr);
    int asks = 0;
    for (const auto& c : plugin->calls) {
        // The request for a revive is a DataFromPlugin call with 0 and the player's id. The size
        // is compared before the first argument is read, since calls with other arguments are in
        // the same list.
        if (c.call.code == Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::DataFromPlugin) &&
            c.call.args.size() == 2 && c.call.args[0].AsInt32() == 0) {
            EXPECT_EQ(c.call.args[1].AsString(), "a");
            ++asks;
        }
    }
    EXPECT_EQ(asks, 1);

    // The plugin's answer: refused leaves the player dead; granted moves it to the stored point.
    std::vector<glm::vec3> teleported;
    // Both bots report into one list, so its single entry also proves that "b", who was alive, was
    // not moved.
    r.Bot("a").Teleported.Add([&](glm::vec3 at, glm::quat) { teleported.push_back(at); }).Detach();
    r.Bot("b").Teleported.Add([&](glm::vec3 at, glm::quat) { teleported.push_back(at); }).Detach();
    ASSERT_TRUE(r.Bot("a").IsKilled());
    r.rig.On(0, [&] {
        r.mode->ApplyRevive("b", true);  // alive: ignored
        r.mode->ApplyRevive("a", true);
    });
    EXPECT_FALSE(r.Bot("a").IsKilled());
    EXPECT_EQ(teleported, (std::vector<glm::vec3>{{0, 0, 5}}));
    EXPECT_EQ(r.mode->AliveTeams().at(1).count("a"), 1u) << "the revived player is alive again";
    // The point is spent: the next revive of the player has none until its own last second.
    EXPECT_FALSE(r.mode->RevivePosition(&r.Bot("a")));
}

TEST(BattleRoyaleMode, WithoutTeammateSpawnsARevivesNeitherMovesNorAsksAndATeamWipeStopsIt) {
    BrRig r;
    AddSpawns(r, {});
    r.Spawn("a", 1, {1, 0, 1});
    r.Spawn("b", 1, {0, 0, 7});
    r.Kill("a");
    // Longer than the 12-second countdown, so a move or a request would have happened by now.
    r.Seconds(13);
    EXPECT_EQ(r.Bot("a").transform()->position(), glm::vec3(1, 0, 1));
    EXPECT_FALSE(r.mode->RevivePosition(&r.Bot("a")));
    const auto* plugin = r.rig.hub.Plugin("duel");
    for (const auto& c : plugin->calls) {
        EXPECT_FALSE(c.call.code == Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::DataFromPlugin) &&
                     c.call.args.size() == 2 && c.call.args[0].AsInt32() == 0);
    }

    BrRig w;
    AddSpawns(w, {{0, 0, 5}});
    w.Spawn("a", 1);
    w.Spawn("b", 1);
    w.Kill("a");
    w.Seconds(3);
    EXPECT_TRUE(w.mode->IsReviving(&w.Bot("a")));
    // The revive of "a" is 3 seconds in when its last living teammate dies. The next 1.1 seconds
    // cover at least one step of the countdown, and that must be enough to stop it.
    w.Kill("b");
    w.Seconds(1.1);
    EXPECT_FALSE(w.mode->IsReviving(&w.Bot("a"))) << "the team is gone before the last second";
    EXPECT_FALSE(w.mode->RevivePosition(&w.Bot("a")));
}

TEST(BattleRoyaleMode, TeammatesArePlacedAroundTheirSpawnPointByTheOrderOfTheirActorNumbers) {
    // Two clients of team 1 and a third of team 2; the plugin gives all of them one point.
    Testing::PlayerRig rig{3};
    for (auto& c : {0, 1, 2}) rig.ClientState(c).mode = GameMode::BattleRoyale;
    ASSERT_TRUE(rig.Join(0, 1, "u0"));
    ASSERT_TRUE(rig.Join(1, 1, "u1"));
    ASSERT_TRUE(rig.Join(2, 2, "u2"));
    std::vector<glm::vec3> placed(3);
    // Players of all clients are spawned before any mode is created, so each client already knows
    // its teammates when their order is worked out.
    for (size_t i = 0; i < 3; ++i) {
        rig.Spawn(i, {30, 0, 30});
        rig.hub.Step(3);
    }
    for (size_t i = 0; i < 3; ++i) {
        rig.On(i, [&] {
            auto& w = rig.hub.World(i).world();
            auto* go = w.CreateGameObject("Spawns");
            auto* spawn = go->AddComponent<Quillory::Match::SpawnSystemController>();
            spawn->links.currentMode = [] { return GameMode::BattleRoyale; };
            Quillory::Match::SpawnPointsByGameMode m;
            m.gameMode = GameMode::BattleRoyale;
            Quillory::Match::SpecialSpawnPoints common;
            // The only point, held in the common list, is the same on every client, so any
            // difference in the final positions comes from the mode's own offset.
            auto point = std::make_shared<Quillory::Match::SpawnPoint>();
            point->position = {4, 0, 8};
            common.spawnPoints->push_back(point);
            m.specialSpawnPoints.push_back(common);
            spawn->_spawnPoints.push_back(m);
            // Called after the points are added, since the lists are built from them.
            spawn->BuildTeamSpawnLists();
            auto* modeGo = w.CreateGameObject("GameMode");
            modeGo->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
            auto* mode = modeGo->AddComponent<BattleRoyaleGameModeController>();
            const int32_t me = Realtime::RealtimeClient::Of(w).LocalActor();
            PlayerBaseEntity& local = rig.Of(i, me);
            // The mode is given the local player before a point has been selected. It has to wait,
            // with the player still where it was spawned, until SelectSpawnPoint supplies one.
            mode->HandlePlayerEvent(&local);
            EXPECT_FALSE(local.transform()->position() == glm::vec3(4, 0, 8)) << "waits for its point";
            spawn->SelectSpawnPoint(local.PlayerId(), local.PlayerTeam(), 0);
        });
    }
    rig.hub.Step(2);
    for (size_t i = 0; i < 3; ++i) {
        const int32_t me = rig.hub.Client(i).LocalActor();
        placed[i] = rig.Of(i, me).transform()->position();
    }
    // Two teammates are placed 1.5 to either side of the point along x, so they do not stand
    // inside each other.
    EXPECT_EQ(placed[0], glm::vec3(4 + 1.5f, 0, 8)) << "the lower actor number: to the right";
    EXPECT_EQ(placed[1], glm::vec3(4 - 1.5f, 0, 8));
    EXPECT_EQ(placed[2], glm::vec3(4, 0, 8)) << "alone in its team: on the point";
    EXPECT_TRUE(rig.hub.World(0).HasLineContaining("WAIT FOR SPAWN POINTS"));
    EXPECT_TRUE(rig.hub.World(1).HasLineContaining("SET 1 SPAWN!"));
}

TEST(BattleRoyaleMode, InitializeAsksForTheZoneAndThePluginsDataReachesItsReceivers) {
    BrRig r;
    std::vector<std::string> seen;
    struct Zone : Quillory::Match::IBattleRoyaleZoneService {
        explicit Zone(std::vector<std::string>& s) : seen(s) {}
        int32_t ZoneScenarioCount() override { return 2; }
        void SelectZoneScenario(int32_t i) override { seen.push_back("zone " + std::to_string(i)); }
        std::vector<std::string>& seen;
    };
    struct Exit : IBattleRoyaleDisplay {
        explicit Exit(std::vector<std::string>& s) : seen(s) {}
        void ShowSpectatorExit() override { seen.push_back("exit"); }
        std::vector<std::string>& seen;
    };
    // Both services are bound before Initialize, which needs the zone service's scenario count for
    // its request. The new display takes the place of the rig's own.
    r.rig.On(0, [&] {
        auto& w = Engine::Services::Of(r.rig.hub.World(0).world());
        w.Bind<Quillory::Match::IBattleRoyaleZoneService>(std::make_shared<Zone>(seen));
        w.Bind<IBattleRoyaleDisplay>(std::make_shared<Exit>(seen));
        r.mode->Initialize(false);
    });
    r.Step(3);
    EXPECT_TRUE(r.mode->IsReady());
    const auto* plugin = r.rig.hub.Plugin("duel");
    bool asked = false;
    for (const auto& c : plugin->calls) {
        // The request carries code 1 and the number of scenarios, 2, from the fake zone service.
        asked = asked || (c.call.code == Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::DataFromPlugin) &&
                          c.call.args.size() == 2 && c.call.args[0].AsInt32() == 1 && c.call.args[1].AsInt32() == 2);
    }
    EXPECT_TRUE(asked) << "BRData with the zone's scenario count";

    r.rig.On(0, [&] {
        // Code 1 picks the zone scenario. Code 2 carries a player id and a number, which is stored
        // and opens the spectator exit only for the local player, so two such messages give one
        // "exit".
        r.mode->HandleDataFromPlugin(Args({int32_t(1), int32_t(1)}));
        r.mode->HandleDataFromPlugin(Args({int32_t(2), std::string("other"), int32_t(4)}));
        r.mode->HandleDataFromPlugin(Args({int32_t(2), std::string("me"), int32_t(3)}));
        r.mode->HandleDataFromPlugin(Args({int32_t(9)}));  // unknown: logged
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"zone 1", "exit"}));
    EXPECT_EQ(r.mode->GetScore("me", ScoreType::CommonScore), 3);
    EXPECT_EQ(r.mode->GetScore("other", ScoreType::CommonScore), 0) << "only the local player's place";
    EXPECT_TRUE(r.rig.hub.World(0).HasLineContaining("unknown plugin data code"));

    // A player who leaves the room leaves its team.
    r.Spawn("a", 4);
    ASSERT_EQ(r.mode->AliveTeams().count(4), 1u);
    // The leaving player is matched by the team and user id in its room properties. The bot "a"
    // was never killed, yet it must leave the living players, and team 4 goes with it as it had no
    // one else.
    Realtime::RealtimePlayer gone;
    gone.actorNumber = 7;
    gone.properties.Set(Quillory::Match::RealtimePlayerProperties::TeamKey, uint8_t(4));
    gone.properties.Set(Quillory::Match::RealtimePlayerProperties::UserIdKey, std::string("a"));
    r.rig.On(0, [&] { r.mode->OnRoomPlayerLeft(gone); });
    EXPECT_EQ(r.mode->AliveTeams().count(4), 0u);
}

}  // namespace
