/*
 * Checks how a battle-royale player's ability gathers and spends its charge. The fixture builds a
 * controller on fake links, and the tests then raise events on the shared
 * BaseInGameAbiltiesReceiving::S() or step the world. Results are read from the receiver and from
 * three lists filled by hooks that SetUp installs: charge changes, completed charges and counted
 * uses. Links and hooks have to be in place before Init runs, and a receiver gathers nothing until
 * the match has started, either by event or by a hook that already says so. The closing table
 * tries single sources of charge from known starting states.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using Quillory::AbilitySystem::ChargeReason;
using Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving;
using Quillory::Match::GameMode;

namespace {

// Two Dealers differ by address alone, as their id, team and default ownership are the same. A hit
// by `other` that leaves the charge at 0 therefore shows that hits are matched to the owner object
// and not to its id.
class Dealer : public CombatConstructionSystem::IDamageDealer {
  public:
    bool mine = true;
    std::string idDealer() const override { return "p"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

// One battle-royale player with ability "Ult" at the third equipped position ("Damage" 100,
// "Price" 75, multiplier 50 %, 10 a second), base damage 30.
class AbilityChargeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& r = BaseInGameAbiltiesReceiving::S();
        // Hands out the address of the fixture's own event, so a test starts the match with
        // matchStarted.Raise(), and the event must outlive the receivers that listen to it.
        r.matchStartedEvent = [this] { return &matchStarted; };
        // A missing pair answers 0, so abilities such as "F1", which have no entries here, read as
        // 0.
        r.abilityValue = [this](const std::string& ability, const std::string& value) {
            auto it = values.find({ability, value});
            return it == values.end() ? 0 : it->second;
        };
        r.countAbilityUse = [this](const std::string& a) { uses.push_back(a); };
        // These two subscriptions record what the interface is told, which is why a bot can hold a
        // full charge while both lists stay empty.
        OneAbillityBRInGameAbiltiesReceiving::S().ChargeChanged.Add(
            [this](int32_t c, int32_t m, ChargeReason why) { raised.emplace_back(c, m, why); }).Detach();
        OneAbillityBRInGameAbiltiesReceiving::S().ChargeCompleted.Add([this](const std::string& name) { completed.push_back(name); }).Detach();
        for (auto [k, v] : std::vector<std::pair<std::string, int32_t>>{
                 {"Damage", 100}, {"Price", 75}, {"DamagePointsMultiplier", 50}, {"RSpeed", 10}})
            values[{"Ult", k}] = v;
    }

    PlayerAbilitiesController* Make(GameMode mode, std::vector<int32_t> ids = {1, 2, 3}, bool local = true) {
        auto* c = tw.world().CreateGameObject("Player")->AddComponent<PlayerAbilitiesController>();
        c->owner = &owner;
        c->links.currentMode = [mode] { return mode; };
        // Id 3 is "Ult" and other ids are "F" plus the number, so the default {1, 2, 3} puts the
        // ability that has values in third place, where the charging receiver finds it.
        c->links.abilityName = [](int32_t id) { return id == 3 ? std::string("Ult") : "F" + std::to_string(id); };
        c->links.ownerIsLocalPlayer = [local] { return local; };
        // Reads the fixture's flag at call time, as the stun link does, so a test can flip either
        // one after Make and see the effect at once.
        c->links.ownerDead = [this] { return dead; };
        c->links.ownerStunned = [this] { return stunned; };
        // The damage event carries the dealer but no amount, so a counted hit is worth this 30.
        c->links.ownerBaseDamage = [] { return 30.0f; };
        c->links.instantiate = [this](const std::string& path, Engine::Transform* parent) {
            auto* root = tw.world().CreateGameObject(path, parent);
            // The duration has index -1 and so takes its default of 5 seconds. A step of 130
            // frames, about 2.2 s at 60 a second, ends well inside a run.
            auto* a = root->AddComponent<PlayerAbility>();
            a->isAbilityTemporary = true;
            a->abilityDuration = {-1, 5};
            return root;
        };
        // Comes last because it depends on the links set above.
        c->Init(ids);
        return c;
    }
    // Gives null when the mode picked another receiver, and the mode test takes that null as its
    // answer.
    OneAbillityBRInGameAbiltiesReceiving* Charge(PlayerAbilitiesController* c) {
        return dynamic_cast<OneAbillityBRInGameAbiltiesReceiving*>(c->Receiver());
    }
    void Hit() { BaseInGameAbiltiesReceiving::S().AnyPlayerDamagedBy.Raise(&owner); }

    // Before the world: the receivers leave it as the world ends.
    Engine::Event<> matchStarted;
    // Members are destroyed in reverse order, so the world goes before matchStarted and its
    // receivers can still unsubscribe.
    Testing::TestWorld tw;
    Dealer owner, other;
    bool dead = false, stunned = false;
    std::map<std::pair<std::string, std::string>, int32_t> values;
    std::vector<std::tuple<int32_t, int32_t, ChargeReason>> raised;
    std::vector<std::string> uses;
    std::vector<std::string> completed;
};

// Three modes get the charging receiver and four get the base one. BattleRoyaleTest belongs to the
// second group, so the choice can't be made by the "BattleRoyale" prefix.
TEST_F(AbilityChargeTest, TheModeChoosesTheReceiver) {
    struct Case {
        GameMode mode;
        bool charges;
    };
    for (const auto& c : std::vector<Case>{{GameMode::BattleRoyale, true},
                                           {GameMode::FirstStepsTutorial, true},
                                           {GameMode::BattleRoyaleTraining, true},
                                           {GameMode::BattleRoyaleTest, false},
                                           {GameMode::None, false},
                                           {GameMode::GemsGrab, false},
                                           {GameMode::TeamDeathmatch, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* ctrl = Make(c.mode);
        // Checked first because Charge() is null both for a missing receiver and for the base one.
        ASSERT_NE(ctrl->Receiver(), nullptr);
        EXPECT_EQ(Charge(ctrl) != nullptr, c.charges);
        if (!c.charges) {
            // The base receiver says yes to everything.
            EXPECT_TRUE(ctrl->CanActivateAbility("Ult", 0));
            EXPECT_TRUE(ctrl->HasAbility("Ult"));
            // Id 7 was not among the ids given to Init, so the answer does not depend on what is
            // equipped.
            EXPECT_TRUE(ctrl->HasAbilityId(7));
        }
    }
}

// Follows one charge through a life, and later numbers build on earlier ones: 30, 60, 90, 100,
// then 0 on activation, 15, 25, 0 on death and 37 on respawn. Clearing `raised` between stages
// keeps each comparison to the changes of its own stage.
TEST_F(AbilityChargeTest, HitsTimeDeathRespawnAndActivationChangeTheChargeWithTheirReasons) {
    auto* c = Make(GameMode::BattleRoyale);
    auto* r = Charge(c);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ChargedAbilityName(), "Ult");
    // Before the match starts nothing changes it.
    Hit();
    BaseInGameAbiltiesReceiving::S().AnyPlayerRespawned.Raise(&owner);
    tw.Step(130);
    EXPECT_EQ(r->Charge(), 0);
    EXPECT_TRUE(raised.empty());

    matchStarted.Raise();
    using T = std::tuple<int32_t, int32_t, ChargeReason>;
    // Three hits reach 90; the fourth would make 120 and is held at 100, and its change is still
    // raised, with the capped value.
    for (int i = 0; i < 4; ++i) Hit();
    BaseInGameAbiltiesReceiving::S().AnyPlayerDamagedBy.Raise(&other);  // someone else's hit
    EXPECT_EQ(raised, (std::vector<T>{{30, 100, ChargeReason::Damage},
                                      {60, 100, ChargeReason::Damage},
                                      {90, 100, ChargeReason::Damage},
                                      {100, 100, ChargeReason::Damage}}));
    // The charge is full here, so the stun alone can refuse the activation.
    stunned = true;
    EXPECT_FALSE(c->CanActivateAbility("Ult", 0)) << "a stunned owner cannot";
    stunned = false;
    EXPECT_TRUE(c->CanActivateAbility("Ult", 0));

    raised.clear();
    // Spends the whole 100 and not just the price of 75, in a single change.
    ASSERT_TRUE(c->ActivateAbility("Ult"));
    EXPECT_EQ(raised, (std::vector<T>{{0, 100, ChargeReason::Reduce}}));
    EXPECT_EQ(uses, std::vector<std::string>{"Ult"});
    EXPECT_TRUE(c->AbilityRunning());
    // While it runs a hit counts half, truncated, and no passive gain.
    raised.clear();
    Hit();
    // Long enough for passive gain to show, so the single entry of 15 proves that time adds
    // nothing during the run.
    tw.Step(130);
    EXPECT_EQ(raised, (std::vector<T>{{15, 100, ChargeReason::Damage}}));
    c->DeactivateAll();
    EXPECT_FALSE(c->AbilityRunning());
    raised.clear();
    // One frame over a second, so the passive gain is due: 15 + 10 = 25.
    tw.Step(61);
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), T(25, 100, ChargeReason::Passive));

    raised.clear();
    // The event by itself empties the charge, as `dead` is still false here.
    BaseInGameAbiltiesReceiving::S().AnyPlayerKilled.Raise(&owner);
    EXPECT_EQ(raised, (std::vector<T>{{0, 100, ChargeReason::Reduce}}));
    dead = true;
    Hit();
    EXPECT_EQ(r->Charge(), 0) << "no charge while dead";
    // Cleared before the respawn is raised, because a respawn leaves the charge alone while the
    // owner still reads as dead; see RespawnWhileStillDead in the table.
    dead = false;
    BaseInGameAbiltiesReceiving::S().AnyPlayerRespawned.Raise(&owner);
    // Half of 75 is 37.5, truncated to 37; half of the cap would be 50.
    EXPECT_EQ(r->Charge(), 37) << "half of the price, not of the cap";
    EXPECT_EQ(std::get<2>(raised.back()), ChargeReason::Respawn);
}

// Completion belongs to the step from below the cap up to it, not to standing at the cap, so the
// charge has to be spent before it can be announced again.
TEST_F(AbilityChargeTest, AChargeAnnouncesItsAbilityOnceEachTimeItFills) {
    auto* c = Make(GameMode::BattleRoyale);
    matchStarted.Raise();
    for (int i = 0; i < 3; ++i) Hit();
    EXPECT_TRUE(completed.empty()) << "90 of 100";
    Hit();
    EXPECT_EQ(completed, std::vector<std::string>{"Ult"});
    Hit();
    tw.Step(130);
    EXPECT_EQ(completed.size(), 1u) << "hits and time on a full charge announce nothing more";
    ASSERT_TRUE(c->ActivateAbility("Ult"));
    // Without this the four hits would count 15 each and stop at 60, short of a second filling.
    c->DeactivateAll();
    for (int i = 0; i < 4; ++i) Hit();
    EXPECT_EQ(completed, (std::vector<std::string>{"Ult", "Ult"})) << "a second filling";
    BaseInGameAbiltiesReceiving::S().AnyPlayerKilled.Raise(&owner);
    BaseInGameAbiltiesReceiving::S().AnyPlayerRespawned.Raise(&owner);
    EXPECT_EQ(completed.size(), 2u) << "a respawn's part charge is not full";
}

// Keeps two questions apart: IsMine() decides whether charge is gathered here, ownerIsLocalPlayer
// whether the interface and the use count hear of it. The bot answers true and false, the copy
// false to both.
TEST_F(AbilityChargeTest, ABotChargesQuietlyACopyNotAtAllAndFewerIdsChargeTheMainAbility) {
    BaseInGameAbiltiesReceiving::S().matchStarted = [] { return true; };
    // A bot this client runs: charged, but the interface hears nothing.
    auto* bot = Make(GameMode::BattleRoyale, {1, 2, 3}, false);
    for (int i = 0; i < 4; ++i) Hit();
    EXPECT_EQ(Charge(bot)->Charge(), 100);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(completed.empty()) << "nor of its full charge";
    ASSERT_TRUE(bot->ActivateAbility("Ult"));
    EXPECT_TRUE(uses.empty()) << "only the local player's uses are counted";

    // Another client's player: its charge is that client's.
    Dealer copy;
    copy.mine = false;
    auto* remote = Make(GameMode::BattleRoyale, {1, 2, 3}, false);
    // Make installs `owner`, so it is replaced here, before the hit is raised.
    remote->owner = &copy;
    BaseInGameAbiltiesReceiving::S().AnyPlayerDamagedBy.Raise(&copy);
    EXPECT_EQ(Charge(remote)->Charge(), 0);

    // A cat with a single level: its one ability is the charged one.
    auto* single = Make(GameMode::BattleRoyale, {3}, false);
    // With one id there is no third position, so the main ability is taken instead.
    EXPECT_EQ(Charge(single)->ChargedAbilityName(), "Ult");
    EXPECT_EQ(Charge(single)->MaxCharge(), 100);
}

// The start event is not raised here, so a receiver that waited for it alone would stay at 0. The
// hook is set before Make because the receiver is created there.
TEST_F(AbilityChargeTest, AnEntityMadeAfterTheStartChargesAtOnce) {
    BaseInGameAbiltiesReceiving::S().matchStarted = [] { return true; };
    auto* c = Make(GameMode::BattleRoyaleTraining);
    Hit();
    EXPECT_EQ(Charge(c)->Charge(), 30);
}

// One source of charge at a time, from a given charge and state, after the match start.
enum class Source { OwnHit, OtherHit, MobHitByOwner, OneSecond, Death, Respawn, Activation };
// `start` is the charge before the source acts and `charge` the total after it. The respawn row
// goes from 90 to 37, which shows that a respawn replaces the charge: adding 37 would end at the
// cap of 100.
struct ChargeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* name;
    int32_t start;
    bool running;
    bool dead;
    Source source;
    int32_t charge;
    std::optional<ChargeReason> reason;  // none: nothing raised
};

class AbilityChargeCases : public AbilityChargeTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(AbilityChargeCases, TheSourceChangesTheChargeAsItsRuleSays) {
    const ChargeCase& k = GetParam();
    auto* c = Make(GameMode::BattleRoyale);
    auto* r = Charge(c);
    ASSERT_NE(r, nullptr);
    matchStarted.Raise();
    r->AddCharge(k.start, ChargeReason::Damage);
    if (k.running) {
        // Fills the charge whatever the start was, so the activation finds it full and takes it to
        // 0.
        r->AddCharge(100, ChargeReason::Damage);
        ASSERT_TRUE(c->ActivateAbility("Ult"));  // spends all, then the start again
        // Doubled to offset the 50 %: a start of 20 would add 40 and count as 20.
        r->AddCharge(k.start * 2, ChargeReason::Damage);  // counted at half while running
    }
    // Stops the case when the preparation missed its start, so that this isn't taken for a broken
    // rule.
    ASSERT_EQ(r->Charge(), k.start);
    // Set after the charge is in place, as a dead owner gathers none from hits.
    dead = k.dead;
    raised.clear();
    auto& s = BaseInGameAbiltiesReceiving::S();
    switch (k.source) {
        case Source::OwnHit: s.AnyPlayerDamagedBy.Raise(&owner); break;
        case Source::OtherHit: s.AnyPlayerDamagedBy.Raise(&other); break;
        case Source::MobHitByOwner: s.AnyMobDamagedBy.Raise(&owner); break;
        case Source::OneSecond: tw.Step(61); break;
        case Source::Death: s.AnyPlayerKilled.Raise(&owner); break;
        case Source::Respawn: s.AnyPlayerRespawned.Raise(&owner); break;
        // A failed ASSERT returns from the test body, so the checks below don't run after a
        // refused activation.
        case Source::Activation: ASSERT_TRUE(c->ActivateAbility("Ult")); break;
    }
    EXPECT_EQ(r->Charge(), k.charge);
    if (k.reason) {
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), std::make_tuple(k.charge, 100, *k.reason));
    } else {
        EXPECT_TRUE(raised.empty());
    }
}

// "Damage" 100, "Price" 75, "DamagePointsMultiplier" 50, "RSpeed" 10, base damage 30.
INSTANTIATE_TEST_SUITE_P(
    Sources, AbilityChargeCases,
    ::testing::Values(ChargeCase{"OwnHit", 0, false, false, Source::OwnHit, 30, ChargeReason::Damage},
                      ChargeCase{"OwnHitCapped", 90, false, false, Source::OwnHit, 100, ChargeReason::Damage},
                      ChargeCase{"OwnHitWhileRunningCountsHalf", 0, true, false, Source::OwnHit, 15, ChargeReason::Damage},
                      ChargeCase{"OwnHitWhileDead", 20, false, true, Source::OwnHit, 20, std::nullopt},
                      ChargeCase{"OtherHit", 0, false, false, Source::OtherHit, 0, std::nullopt},
                      ChargeCase{"MobHitByOwner", 0, false, false, Source::MobHitByOwner, 30, ChargeReason::Damage},
                      ChargeCase{"OneSecond", 0, false, false, Source::OneSecond, 10, ChargeReason::Passive},
                      ChargeCase{"OneSecondWhileRunning", 0, true, false, Source::OneSecond, 0, std::nullopt},
                      ChargeCase{"Death", 60, false, false, Source::Death, 0, ChargeReason::Reduce},
                      ChargeCase{"RespawnIsHalfThePrice", 90, false, false, Source::Respawn, 37, ChargeReason::Respawn},
                      ChargeCase{"RespawnWhileStillDead", 10, false, true, Source::Respawn, 10, std::nullopt},
                      ChargeCase{"Activation", 100, false, false, Source::Activation, 0, ChargeReason::Reduce}),
    [](const ::testing::TestParamInfo<ChargeCase>& i) { return std::string(i.param.name); });

}  // namespace
