/*
 * Checks the decisions a bot takes about fighting, switching targets, chasing, dodging, pickups
 * and ultimates, with stub units in place of real ones. The parameters under test read the world
 * through link lambdas that capture the fixture, so changing the clock, the mode, the bot's own
 * facts or the facts map changes what the next question sees. Chances come from a settings table
 * that a test installs before it creates the parameters. Most chances are set to 0 or 100, which
 * makes the outcome certain and shows whether a rule or the chance decided it. The seeded
 * generator in the test world feeds the random distances, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotParameters.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/TutorialBotParameters.h"
#include "core/tools/SeededRandom.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace BotAI;
using Quillory::Match::GameMode;
using Quillory::Match::ITargetable;
using Quillory::Match::PickableType;
using Facts = BotParameters::UnitFacts;

namespace {

// Serves only as an address: the facts map is keyed by the pointer, and the overrides return
// neutral values. What the parameters know about a unit comes from factsOf.
struct Unit : ITargetable {
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return glm::vec3(0); }
};

// Gives the tests a public way to set the threshold that decides when health counts as low.
class Controller : public BaseBotAIController {
  public:
    void SetThreshold(float v) { SetLowHealthThreshold(v); }
};

// With the default maximum of 100, a health value can be read as a percentage: Player(20) is at 20
// %. Cases that need another ratio pass the maximum too, as Player(20, 20) does for a weak player
// at full health.
Facts Player(float health, float max = 100, float dps = 10, bool stunned = false, bool bot = false) {
    Facts f;
    f.exists = f.isPlayer = true;
    f.isBot = bot;
    f.health = health;
    f.maxHealth = max;
    f.dps = dps;
    f.stunned = stunned;
    return f;
}

// A mob is at full health, and its strength goes into mobDamage instead of dps, so rules that
// weigh damage must pick the field by the kind of unit.
Facts Mob(float health, float damage = 5) {
    Facts f;
    f.exists = f.isMob = true;
    f.health = f.maxHealth = health;
    f.mobDamage = damage;
    return f;
}

// Parameters of a bot with no entity: the fake's facts of no unit are those of the bot itself.
class BotParametersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixed seed gives each test the same sequence of draws whatever ran before it.
        w.world().Get<Core::SeededRandom>() = Core::SeededRandom(7);
        controller = w.world().CreateGameObject("Bot")->AddComponent<Controller>();
        // Reads the fixture's mode at each call, so a test can switch modes after the controller
        // exists.
        controller->links.currentMode = [this] { return mode; };
    }
    // Installs a settings asset whose level 1 has these chances, for every mode.
    void Levels(std::map<std::string, int32_t> chances) {
        Engine::Json level = Engine::Json::object();
        for (const auto& [k, v] : chances) level[k] = v;
        // The same level goes under the three mode keys, so a case can be run with another
        // parameters class without a new table. The keys and the chance names must be spelled just
        // as the settings read them, odd capitals and spellings included.
        Engine::Json doc = {{"brFieldsAiLevelChances", {level}}, {"ggFieldsAiLevelChances", {level}},
                            {"tutorialFIeldsAiLevelChances", {level}}};
        // Tests call this before Make, so the table is in place when SetLevel runs there.
        BotAISettings::Install(BotAISettings::FromJson(doc));
    }
    BotParameters::Links FakeLinks() {
        BotParameters::Links l;
        l.now = [this] { return now; };
        // A null unit stands for the bot itself. A unit that a test has not listed gets
        // default-constructed facts, because operator[] inserts them.
        l.factsOf = [this](ITargetable* u) { return u ? facts[u] : me; };
        l.secondaryTarget = [this] { return secondary; };
        return l;
    }
    template <class P>
    std::unique_ptr<P> Make() {
        auto p = std::make_unique<P>(controller, FakeLinks());
        // Objects whose decisions are asked get CreateChecks and then SetLevel, here and in the
        // gem-grab test. The plain BotParameters below skip CreateChecks because only their level
        // settings are read.
        p->CreateChecks();
        p->SetLevel(1);
        return p;
    }

    Testing::TestWorld w;
    Controller* controller = nullptr;
    GameMode mode = GameMode::BattleRoyale;
    // Moves only when a test sets it. While it stands still a chance keeps its first answer, so a
    // test that wants a new draw must advance it by at least 1.3 s.
    float now = 0;
    // Half health and 10 damage per second, the starting point for tests that do not set the bot's
    // own facts.
    Facts me = Player(50);
    std::map<ITargetable*, Facts> facts;
    ITargetable* secondary = nullptr;
    Unit player, other, mob;
};

}  // namespace

TEST_F(BotParametersTest, AChanceKeepsItsAnswerForItsTimeAndTheExtremesNeverOrAlwaysSucceed) {
    int draws = 0;
    // Odd draws succeed and even ones fail, so the answer itself tells which draw it came from.
    CachedChance chance([&] { return ++draws % 2 == 1; });
    EXPECT_TRUE(chance.Value(0));
    EXPECT_TRUE(chance.Value(1.29f));
    EXPECT_EQ(draws, 1);
    // The bound is exclusive: an answer drawn at 0 holds at 1.29 and is replaced at exactly 1.3.
    // The next expiry counts from the time of asking, 1.3 + 1.3 = 2.6.
    EXPECT_FALSE(chance.Value(1.3f));  // drawn again once its time is up
    EXPECT_FLOAT_EQ(chance.NextTime(), 2.6f);
    EXPECT_EQ(draws, 2);

    int never = 0, always = 0;
    // Many repeats are needed, since a comparison that is off by one at either end would show up
    // in only about one draw in a hundred.
    for (int i = 0; i < 300; ++i) {
        never += BotParameters::PercentCheck(0);
        always += BotParameters::PercentCheck(100);
    }
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 300);

    // A level's chance through the parameters: repeated within 1.3 s whatever the draws.
    Levels({{"joinFight", 50}});
    auto p = Make<BattleRoyaleBotParameters>();
    std::set<bool> seen;
    for (int round = 0; round < 40; ++round) {
        // Rounds are 2 s apart, longer than the 1.3 s an answer lives, so each round starts with a
        // new draw while the three questions inside it must repeat that draw.
        now = 2.0f * static_cast<float>(round);
        const bool first = p->JoinFight.Value(now);
        for (float dt : {0.0f, 0.5f, 1.29f}) EXPECT_EQ(p->JoinFight.Value(now + dt), first);
        seen.insert(first);
    }
    // Both answers must turn up within the 40 rounds. With fair draws the odds of seeing just one
    // are 2 in 2^40.
    EXPECT_EQ(seen.size(), 2u) << "a 50 % chance redraws after its time";
}

TEST_F(BotParametersTest, LevelsComeFromTheModeTableAndFallBackToLevelOne) {
    Levels({{"joinFight", 100}, {"goToAttackPoint", 60}});
    auto br = Make<BattleRoyaleBotParameters>();
    // The installed table has one entry, so level 2 reads level 1's chances, yet Level() still
    // reports the 2 that was asked for.
    br->SetLevel(2);
    EXPECT_EQ(br->Level(), 2);
    EXPECT_EQ(br->LevelSettings().joinFight, 100);
    EXPECT_NE(br->ModeLevelSettings(), nullptr);
    auto gg = Make<GemsGrabBotParameters>();
    ASSERT_NE(gg->ModeLevelSettings(), nullptr);
    // Comes from the gem-grab table, through the mode's own settings rather than the common
    // LevelSettings.
    EXPECT_EQ(gg->ModeLevelSettings()->goToAttackPoint, 60);
    auto tutorial = Make<TutorialBotParameters>();
    EXPECT_EQ(tutorial->ModeLevelSettings() != nullptr, true);

    // The plain parameters take a level table only in the first-steps tutorial.
    BotParameters plain(controller, FakeLinks());
    plain.SetLevel(1);
    // The mode is battle royale here, so the 100 in the installed table is not picked up and the
    // default 0 remains.
    EXPECT_EQ(plain.LevelSettings().joinFight, 0);
    // Set before the second object is created, so that both its constructor and SetLevel run in
    // the tutorial mode.
    mode = GameMode::FirstStepsTutorial;
    BotParameters tutorialPlain(controller, FakeLinks());
    tutorialPlain.SetLevel(1);
    EXPECT_EQ(tutorialPlain.LevelSettings().joinFight, 100);
}

TEST_F(BotParametersTest, ShouldEngageFollowsHealthStunTheMobBeingFoughtAndTheJoinChance) {
    struct Case {
        const char* name;
        Facts me, player;
        bool fightingMob;
        float mobHealth;
        int join, ignore;
        bool br, expected;
    };
    // Each row sets the join chance against the expected answer where it can, so a pass proves the
    // rule and not the chance. At 20 of 100 health the bot refuses even with a join chance of 100,
    // while equal health engages with a chance of 0. A player with 20 health falls to 30 damage
    // per second within a second. When a mob is being fought, 10 health against 10 damage means
    // finishing it first, and 21 is above twice the damage, so the bot turns to the player.
    const Case cases[] = {
        {"at 20 % health not even a stunned player", Player(20), Player(90, 100, 10, true), false, 0, 100, 0, true, false},
        {"healthier than the player", Player(60), Player(50), false, 0, 0, 0, true, true},
        {"as healthy as the player", Player(50), Player(50), false, 0, 0, 0, true, true},
        {"a stunned player", Player(50), Player(90, 100, 10, true), false, 0, 0, 0, true, true},
        {"a player it finishes in a second", Player(50, 100, 30), Player(20, 20), false, 0, 0, 0, true, true},
        {"otherwise the join chance: never", Player(50), Player(90), false, 0, 0, 0, true, false},
        {"otherwise the join chance: always", Player(50), Player(90), false, 0, 100, 0, true, true},
        {"a mob it finishes first", Player(60, 100, 10), Player(10), true, 10, 100, 0, true, false},
        {"a big mob, battle royale ignoring", Player(60), Player(10), true, 500, 100, 100, true, false},
        {"a big mob, tutorial never ignores", Player(60), Player(10), true, 500, 100, 100, false, true},
        {"a mob above twice the damage", Player(60, 100, 10), Player(10), true, 21, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        // Installed anew for each row, before Make, because the chances are part of the case.
        Levels({{"joinFight", c.join}, {"ignoreNewTargetOnFightWithMob", c.ignore}});
        me = c.me;
        facts[&player] = c.player;
        facts[&mob] = Mob(c.mobHealth);
        controller->SetTarget(c.fightingMob ? static_cast<ITargetable*>(&mob) : nullptr);
        // A fresh object per pass keeps no earlier answer, so the random mob factor can differ
        // between passes. The mob rows lie outside the range where it matters: 10 is not above the
        // damage of 10, while 21 and 500 exceed twice it.
        for (int draw = 0; draw < 8; ++draw) {  // both mob factors
            if (c.br) {
                EXPECT_EQ(Make<BattleRoyaleBotParameters>()->ShouldEngage(&player), c.expected) << c.name;
            } else {
                EXPECT_EQ(Make<TutorialBotParameters>()->ShouldEngage(&player), c.expected) << c.name;
            }
        }
    }
}

TEST_F(BotParametersTest, ShouldSwitchTargetWeighsTheSecondaryTargetThenHealth) {
    struct Case {
        const char* name;
        Facts me, player, secondaryFacts;
        bool playerIsSecondary, hasSecondary;
        int join;
        bool expected;
    };
    // With a secondary target the comparison is between the two candidates: 30 against 50 switches
    // with a join chance of 0, and 60 against 50 stays with a chance of 100. A stunned secondary
    // is kept even though the newcomer is weaker. Without a secondary the bot compares itself: 20
    // damage per second for two seconds equals its 40 health, so it declines, while 10 per second
    // takes only 20 and leaves the decision to the join chance.
    const Case cases[] = {
        {"the secondary itself: the engage answer", Player(15), Player(10), Player(10), true, true, 100, false},
        {"weaker than the secondary", Player(50), Player(30), Player(50), false, true, 0, true},
        {"secondary at 0", Player(50), Player(90), Player(0), false, true, 0, true},
        {"stronger than the secondary", Player(50), Player(60), Player(50), false, true, 100, false},
        {"the secondary is stunned", Player(50), Player(30), Player(50, 100, 10, true), false, true, 100, false},
        {"no secondary, weaker than me", Player(50), Player(50), {}, false, false, 0, true},
        {"no secondary, stunned", Player(50), Player(90, 100, 10, true), {}, false, false, 0, true},
        {"no secondary, it kills me in two seconds", Player(40), Player(90, 100, 20), {}, false, false, 100, false},
        {"no secondary, the join chance", Player(40), Player(90, 100, 10), {}, false, false, 100, true},
        {"no secondary, no join", Player(40), Player(90, 100, 10), {}, false, false, 0, false},
    };
    for (const auto& c : cases) {
        Levels({{"joinFight", c.join}});
        me = c.me;
        facts[&player] = c.player;
        facts[&other] = c.secondaryFacts;
        // When the player is itself the secondary target there is nothing to compare, and the
        // answer is that of ShouldEngage: at 15 % health that is no, despite a join chance of 100.
        secondary = c.playerIsSecondary ? static_cast<ITargetable*>(&player) : c.hasSecondary ? &other : nullptr;
        // No current target, so the row that falls through to the engage answer is not affected by
        // a mob fight.
        controller->SetTarget(nullptr);
        EXPECT_EQ(Make<BattleRoyaleBotParameters>()->ShouldSwitchTarget(&player), c.expected) << c.name;
    }
}

TEST_F(BotParametersTest, DodgingChasingMobsPickablesReachAndUltimates) {
    // The clock stays at 0 in this test, so each chance is drawn at most once per object. With
    // only 0 and 100 in the table, a kept answer equals a new one.
    Levels({{"dodjeOnShootedAtMe", 100}, {"dodjeOnMobShootedAtMe", 0}, {"followPlayerWithLowHP", 0},
            {"whantUseUltimate", 100}, {"whantUseUltimateOnRealPlayer", 0}});
    controller->SetThreshold(70);
    auto br = Make<BattleRoyaleBotParameters>();
    auto tutorial = Make<TutorialBotParameters>();

    // The argument tells whether a mob fired the shot. The two sources have separate chances, 100
    // here against 0 for mobs.
    EXPECT_TRUE(br->ShouldDodgeShot(false));
    me = Player(95);
    EXPECT_FALSE(br->ShouldDodgeShot(true)) << "above 0.9 of the maximum";
    // The threshold is inclusive and outranks the chance: at 70 the bot dodges although the
    // mob-shot chance is 0. At 80, between the threshold and 0.9 of the maximum, that chance
    // decides.
    me = Player(70);
    EXPECT_TRUE(br->ShouldDodgeShot(true)) << "at the low-health threshold";
    me = Player(80);
    EXPECT_FALSE(br->ShouldDodgeShot(true)) << "otherwise the mob-shot chance";

    me = Player(50, 100, 10);
    facts[&player] = Player(5);
    facts[&other] = Player(5, 100, 10, false, true);
    facts[&mob] = Mob(100, 30);
    // Without a target there is no damage to weigh, so the two numbers alone decide: 50 and 5 keep
    // the chase, 50 and 50 end it.
    EXPECT_TRUE(br->ShouldKeepChasing(nullptr, 50, 5));
    // The follow chance of 0 stops the chase only for a weak human seen by the battle royale
    // class. The tutorial class and a weak bot target are not held back by it.
    EXPECT_FALSE(br->ShouldKeepChasing(&player, 50, 5)) << "a weak human: the low-health follow chance";
    EXPECT_TRUE(tutorial->ShouldKeepChasing(&player, 50, 5));
    EXPECT_TRUE(br->ShouldKeepChasing(&other, 50, 5)) << "a weak bot";
    EXPECT_FALSE(br->ShouldKeepChasing(nullptr, 50, 50));
    // The first number must be strictly above the target's damage: 31 passes against the mob's 30
    // and 30 does not. For a player the limit is its dps, so 11 passes against 10. The number
    // passed in counts here, not the bot's own 50 health.
    EXPECT_TRUE(br->ShouldKeepChasing(&mob, 31, 50));
    EXPECT_FALSE(br->ShouldKeepChasing(&mob, 30, 50));
    EXPECT_TRUE(br->ShouldKeepChasing(&player, 11, 50));
    EXPECT_FALSE(br->ShouldKeepChasing(&player, 10, 50));

    facts[&mob] = Mob(20);
    EXPECT_TRUE(br->CanFightMob(&mob));
    // Against a mob of 21 health the bot's own health decides, with 40 included: 40 fights and 39
    // does not.
    facts[&mob] = Mob(21);
    me = Player(40);
    EXPECT_TRUE(br->CanFightMob(&mob));
    me = Player(39);
    EXPECT_FALSE(br->CanFightMob(&mob));

    BotParameters::PickableFacts heal{PickableType::HealthPack, true}, gem{PickableType::Gem, false};
    // Only the health pack depends on health, up to and including half the maximum. The gem is
    // wanted in both states, and so is a null pickable.
    me = Player(50);
    EXPECT_TRUE(br->WantsPickable(nullptr));
    EXPECT_TRUE(br->WantsPickable(&gem));
    EXPECT_TRUE(br->WantsPickable(&heal)) << "exactly half";
    me = Player(50.5f);
    EXPECT_FALSE(br->WantsPickable(&heal));
    EXPECT_TRUE(br->WantsPickable(&gem));

    // The limit is a squared distance of 365, about 19.1 units. The margin of 0.01 keeps float
    // rounding away from the boundary, and the two checks use different axes.
    EXPECT_TRUE(br->IsInReach(glm::vec3(std::sqrt(365.0f) - 0.01f, 0, 0)));
    EXPECT_FALSE(br->IsInReach(glm::vec3(0, 0, std::sqrt(365.0f) + 0.01f)));

    // The human and the bot target have separate chances, 0 and 100. The tutorial class says yes
    // to the same human target, so it does not apply the human chance.
    facts[&player] = Player(50);
    controller->SetTarget(&player);
    EXPECT_FALSE(br->WantsToUseUltimate()) << "a human target and no chance for humans";
    EXPECT_TRUE(tutorial->WantsToUseUltimate());
    facts[&player] = Player(50, 100, 10, false, true);
    EXPECT_TRUE(br->WantsToUseUltimate());

    // Finishing means that one second of damage covers the health left: 20 does not cover 50 but
    // does cover exactly 20.
    me = Player(50, 100, 20);
    EXPECT_FALSE(br->CanFinishTarget(nullptr));
    EXPECT_FALSE(br->CanFinishTarget(&player));
    facts[&player] = Player(20);
    EXPECT_TRUE(br->CanFinishTarget(&player));
    EXPECT_FALSE(br->CannotFinishAimTarget());
    controller->SetTarget(&mob);
    EXPECT_TRUE(br->CannotFinishAimTarget()) << "a mob target is not a player";
}

TEST_F(BotParametersTest, GemGrabAnswersFollowTheGemsCarriedAndTheSidesCounts) {
    mode = GameMode::GemsGrab;
    Levels({{"joinFight", 100}, {"followTarget", 100}, {"retreetIfLessHp", 100}, {"goToAttackPoint", 0},
            {"goToControlPoint", 100}, {"goForHealthPack", 100}, {"goForBonus", 100}, {"goForImportantPickable", 0}});
    bool endRound = false;
    // The links below capture these by reference, so assigning one changes the next answer without
    // rebuilding anything. They are declared before the parameters and so outlive them.
    int32_t myGems = 0, playerGems = 0, ownSide = 0, otherSide = 0;
    auto links = FakeLinks();
    links.isEndRoundTimer = [&] { return endRound; };
    links.currentGems = [&](ITargetable* u) { return u ? playerGems : myGems; };
    links.myTeamGems = [&] { return ownSide; };
    links.enemyTeamGems = [&] { return otherSide; };
    // Given out of priority order on purpose, so that the order checked below can only come from
    // sorting.
    links.pickableTypes = [] {
        return std::vector<PickableType>{PickableType::DamagePack, PickableType::AbilityRare, PickableType::HealthPack,
                                         PickableType::Gem};
    };
    // The rare ability has none to pick up. It still takes its place in the priority list, which
    // holds four types.
    links.anyPickableOf = [](PickableType t) { return t != PickableType::AbilityRare; };
    // Built by hand because Make passes only the basic links, but with the same order of calls.
    GemsGrabBotParameters p(controller, links);
    p.CreateChecks();
    p.SetLevel(1);

    ASSERT_EQ(p.PickableTypePriority.size(), 4u);
    auto at = [&p](PickableType t) {
        return std::find(p.PickableTypePriority.begin(), p.PickableTypePriority.end(), t) - p.PickableTypePriority.begin();
    };
    EXPECT_LT(at(PickableType::Gem), at(PickableType::HealthPack));
    EXPECT_LT(at(PickableType::HealthPack), at(PickableType::DamagePack));
    controller->SetThreshold(70);
    // Starts as the one type that must not be chosen, so the checks prove that the call wrote a
    // result.
    PickableType chosen = PickableType::Gem;
    me = Player(60);
    EXPECT_TRUE(p.ChoosePickableType(chosen));
    EXPECT_EQ(chosen, PickableType::HealthPack) << "gems not wanted, health low";
    me = Player(80);
    // Needed because answers drawn at 0 last until 1.3. At 80 health, above the threshold of 70,
    // the health pack is passed over and the damage pack is next.
    now = 2;  // past the kept answers
    EXPECT_TRUE(p.ChoosePickableType(chosen));
    EXPECT_EQ(chosen, PickableType::DamagePack);

    struct Case {
        int32_t mine, theirs;
        bool expected;
    };
    // With a join chance of 100 only the gems can cause a refusal. Carrying 4 or 5 the bot goes
    // for a player with 9, carrying 7 it declines one with 6, and with 10 it declines even one
    // with 20.
    for (const Case c : {Case{4, 9, true}, Case{5, 9, true}, Case{7, 6, false}, Case{10, 20, false}}) {
        myGems = c.mine;
        playerGems = c.theirs;
        EXPECT_EQ(p.ShouldEngage(&player, false), c.expected) << c.mine << " vs " << c.theirs;
    }
    // With 4 gems the bot follows even at 10 against 50, and with 5 it stops even at 100 against
    // 50. With 10 it follows only if the first number is strictly greater, so 60 passes and 50
    // does not.
    myGems = 4;
    EXPECT_TRUE(p.ShouldFollow(&player, 10, 50, false));
    myGems = 5;
    EXPECT_FALSE(p.ShouldFollow(&player, 100, 50, false));
    myGems = 10;
    EXPECT_TRUE(p.ShouldFollow(&player, 60, 50, false));
    EXPECT_FALSE(p.ShouldFollow(&player, 50, 50, false));
    EXPECT_TRUE(p.ShouldRetreatWithGems());
    myGems = 0;
    EXPECT_FALSE(p.ShouldRetreatWithGems());

    int32_t kind = -1;
    EXPECT_TRUE(p.ChooseTargetPoint(kind, false));
    EXPECT_EQ(kind, GemsGrabBotParameters::kTargetControlPoint);
    // From here the end-round timer outranks the chances: attack is chosen below although
    // goToAttackPoint is 0. The last argument swaps the sides, so the same 3 against 5 reads as
    // behind for one side and ahead for the other.
    endRound = true;
    ownSide = 3;
    otherSide = 5;
    EXPECT_TRUE(p.ChooseTargetPoint(kind, false));
    EXPECT_EQ(kind, GemsGrabBotParameters::kTargetDefencePoint) << "behind: defend";
    EXPECT_TRUE(p.ChooseTargetPoint(kind, true));
    EXPECT_EQ(kind, GemsGrabBotParameters::kTargetAttackPoint) << "an enemy bot's side is the other one";
    // The swap applies to engaging and following as well: the side that is behind refuses the
    // fight, the one ahead takes it and follows even at 1 against 100.
    EXPECT_FALSE(p.ShouldEngage(&player, false));
    EXPECT_TRUE(p.ShouldEngage(&player, true));
    EXPECT_TRUE(p.ShouldFollow(&player, 1, 100, true));

    std::set<int32_t> points;
    // Enough draws for both values to appear, so the exact set also proves that 3 is never
    // returned.
    for (int i = 0; i < 200; ++i) points.insert(p.RandomPointsInPath());
    EXPECT_EQ(points, (std::set<int32_t>{1, 2})) << "the upper bound is exclusive";
    for (int i = 0; i < 50; ++i) {
        const float d = p.RandomDelayBeforeWalkOnSpot();
        EXPECT_GE(d, 0.1f);
        EXPECT_LE(d, 0.2f);
        const float r = p.RandomRetreatDistance();
        EXPECT_GE(r, 5.0f);
        EXPECT_LE(r, 10.0f);
    }
}

// The first five values follow the seed set in SetUp, with the parameters created in between,
// while the second five follow the new seed directly. They match only if creating the parameters
// draws nothing from this generator, so a draw added there would break this test. The comparison
// is exact because equal draws give identical floats.
TEST_F(BotParametersTest, ASeededMatchDrawsTheSameDistances) {
    auto p = Make<BattleRoyaleBotParameters>();
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(p->RandomDodgeDistance());
    w.world().Get<Core::SeededRandom>() = Core::SeededRandom(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->RandomDodgeDistance(), first[static_cast<size_t>(i)]);
}
