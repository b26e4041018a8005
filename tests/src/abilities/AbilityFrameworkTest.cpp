/*
 * Exercises the ability framework from the controller down to single components, with the owner,
 * the value table and the created objects replaced by fakes. Most tests call Make, which lets them
 * attach components while the controller's Init creates the ability, and then switch it on and
 * off. Parameters come from the fixture's table through the hook on AbilityParameter::S(), and an
 * index of -1 means that the given default is used. Switches, effects and the reset hook write to
 * one shared log, whose order is part of what is checked. Time moves by stepping the world, 60
 * frames to a second.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BaseAbilityDeactEffect.h"
#include "abilities/BuffAbilityComponent.h"
#include "abilities/BuffsManager.h"
#include "abilities/ChangeCharacterAvatarAbilityComponent.h"
#include "abilities/ComboDamageAbillityComponent.h"
#include "abilities/DamagingObjectNearPlayerAbilityComponent.h"
#include "abilities/RotatorAbilityComponent.h"
#include "abilities/IBuffReceiver.h"
#include "matchbase/IDamageable.h"
#include "abilities/DodgeDamageAbilityComponent.h"
#include "abilities/ReplaceBulletAbilityComponent.h"
#include "abilities/ShieldAbilityComponent.h"
#include "abilities/FlameSwordsAbilityComponent.h"
#include "abilities/IgnoreObstaclesOnTargetSearchAbilityComponent.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/ShieldParams.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;

namespace {

// AddComponent builds components without arguments, so they reach the fixture's log through this
// pointer. It is set from SetUp to TearDown, and Switch and Effect dereference it unchecked, so
// they may be run just within that span.
std::vector<std::string>* gLog = nullptr;

// Logs its switching with a tag, which makes the order among several components visible. `inits`
// shows whether a repeated bind runs OnInit again.
class Switch : public BaseAbilityComponent {
  public:
    std::string tag;
    int inits = 0;
    void OnInit(const std::string&) override { ++inits; }
    void Activate() override { gLog->push_back("on:" + tag); }
    void Deactivate() override { gLog->push_back("off:" + tag); }
};

// Writes to the same log as Switch, so its place after the switch-offs can be compared in one
// list.
class Effect : public BaseAbilityDeactEffect {
  public:
    std::string tag;
    void Apply() override { gLog->push_back("effect:" + tag); }
};

class Shield : public BaseAbilityComponent, public IShieldAbilityComponent {
  public:
    float strength = 0, left = 0;
    // Returns functions and not values, so a caller that asks again sees a changed strength or
    // left. The shield test relies on this to tell a recomputed amount from a cached one. The
    // functions hold `this` and must not be called after the component is gone.
    ShieldParams GetShieldParams() override {
        return {[this] { return strength; }, [this] { return left; }};
    }
};

// Dealer, target and buff receiver in one object, all under the id "p1", which is the key the buff
// tests give to the manager.
class Owner : public CombatConstructionSystem::IDamageDealer,
              public CombatConstructionSystem::IDamageable,
              public IBuffReceiver {
  public:
    // Set to false for an owner that another client controls; the buff and combo components then
    // add nothing.
    bool mine = true;
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "p1"; }
    std::string BuffReceiverID() const override { return "p1"; }
    std::string idDealer() const override { return "p1"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

class AbilityFrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gLog = &log;
        // A missing entry returns false and leaves `v` alone, which makes GetValue fall back to
        // the parameter's own default.
        AbilityParameter::S().lookup = [this](const std::string& ability, int32_t index, float& v) {
            auto it = table.find({ability, index});
            if (it == table.end()) return false;
            v = it->second;
            return true;
        };
        // Takes the place of the real stop of the executions and logs it, so its position after
        // the effects can be checked.
        PlayerAbility::S().resetExecutions = [this](PlayerAbility& a) { log.push_back("reset:" + a.AbilityName()); };
    }
    void TearDown() override { gLog = nullptr; }

    // A controller in deathmatch whose one ability is built by `build` under the ability's object.
    PlayerAbility* Make(const std::string& name, const std::function<void(Engine::GameObject&, PlayerAbility&)>& build) {
        auto* go = tw.world().CreateGameObject("Player");
        auto* c = go->AddComponent<PlayerAbilitiesController>();
        c->owner = &owner;
        c->links.currentMode = [] { return Quillory::Match::GameMode::Deathmatch; };
        c->links.abilityName = [name](int32_t) { return name; };
        // Reads `body` when called and not when set, which is why the body can be created further
        // down, ahead of Init.
        c->links.ownerScaleTarget = [this](bool) { return body; };
        c->links.setOwnerIgnoresObstacles = [this](bool on) { ignoresObstacles = on; };
        c->links.instantiate = [this, build](const std::string& path, Engine::Transform* parent) {
            auto* root = tw.world().CreateGameObject(path, parent);
            build(*root, *root->AddComponent<PlayerAbility>());
            return root;
        };
        body = tw.world().CreateGameObject("Body")->transform();
        c->Init({1});
        controller = c;
        return c->MainAbility();
    }
    template <class T>
    T* Child(Engine::GameObject& root, const std::string& name) {
        // Puts the component on a new object of its own. The order in which children are made is
        // the order the log expects for switching on and off.
        return tw.world().CreateGameObject(name, root.transform())->AddComponent<T>();
    }

    Testing::TestWorld tw;
    Owner owner;
    std::map<std::pair<std::string, int32_t>, float> table;
    std::vector<std::string> log;
    Engine::Transform* body = nullptr;
    PlayerAbilitiesController* controller = nullptr;
    bool ignoresObstacles = false;
};

// The names fall into three groups: the two words, numbers used as table indices, and names that
// don't parse. "Duration" uses index 0 and gives 4, not its default 9. "6" parses but has no
// entry, so it fails without an error line.
TEST_F(AbilityFrameworkTest, TheCombatParametersAnswerTimeDurationAndTableIndices) {
    table[{"Dash", 5}] = 7.5f;
    table[{"Dash", 0}] = 4;
    PlayerAbility* a = Make("Dash", [](Engine::GameObject&, PlayerAbility& p) {
        p.isAbilityTemporary = true;
        p.abilityDuration = {0, 9};
    });
    ASSERT_NE(a, nullptr);
    struct Case {
        const char* name;
        bool found;
        float value;
    };
    const std::vector<Case> cases = {
        {"Time", true, -1},     {"Duration", true, 4}, {"5", true, 7.5f},  {"05", true, 7.5f},
        {"6", false, 0},        {"x", false, 0},       {"5x", false, 0},   {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value that no case expects, so the cases with 0 show that a failed query
        // writes 0 and does not leave `v` as it was.
        float v = 123;
        EXPECT_EQ(a->GetCombatParameterValue(c.name, v), c.found);
        EXPECT_FLOAT_EQ(v, c.value);
    }
    // One error for each name that isn't a number as a whole; "5x" is among them, so a leading
    // digit is not enough.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "param must be a number"), 3);
    // "5" and "05" are two names of one index.
    EXPECT_EQ(PlayerAbility::S().parameterIndexCache.size(), 3u);
    // The third entry is "6": a parsed name is kept even when the table has nothing at its index,
    // and names that don't parse are not.
    EXPECT_EQ(PlayerAbility::S().parameterIndexCache.at("05"), 5);
    // The duration is read once: a later table change does not move it.
    table[{"Dash", 0}] = 1;
    float v = 0;
    a->GetCombatParameterValue("Duration", v);
    EXPECT_FLOAT_EQ(v, 4);

    // Init has not run on this one, so it has no ability name and even "Time" is refused.
    auto* unbound = tw.world().CreateGameObject("Unbound")->AddComponent<PlayerAbility>();
    EXPECT_FALSE(unbound->GetCombatParameterValue("Time", v));
    EXPECT_TRUE(tw.HasLineContaining("Can't get ability parameter! AnilityName is NULL"));
}

TEST_F(AbilityFrameworkTest, ParametersFallBackToTheirDefaultAndSlotAmountsTruncateTowardZero) {
    // Picked so that truncating differs from rounding and flooring: 1.9 gives 1 and not 2, -1.9
    // gives -1 and not -2.
    table[{"Dash", 2}] = 1.9f;
    table[{"Dash", 3}] = -1.9f;
    // The braces hold the index and the default. The three misses lack different things and still
    // end in the same 3.
    EXPECT_FLOAT_EQ((AbilityParameter{-1, 3}).GetValue("Dash"), 3) << "no index";
    EXPECT_FLOAT_EQ((AbilityParameter{2, 3}).GetValue("Other"), 3) << "ability missing";
    EXPECT_FLOAT_EQ((AbilityParameter{4, 3}).GetValue("Dash"), 3) << "index missing";
    EXPECT_FLOAT_EQ((AbilityParameter{2, 3}).GetValue("Dash"), 1.9f);
    AmmoSlotsChangerAbilityComponent* up = nullptr;
    AmmoSlotsChangerAbilityComponent* down = nullptr;
    PlayerAbility* a = Make("Dash", [&](Engine::GameObject& root, PlayerAbility&) {
        up = Child<AmmoSlotsChangerAbilityComponent>(root, "up");
        up->ammoSlotsAmountChangeParameter = {2, 0};
        down = Child<AmmoSlotsChangerAbilityComponent>(root, "down");
        down->ammoSlotsAmountChangeParameter = {3, 0};
    });
    EXPECT_EQ(up->Amount(), 1);
    EXPECT_EQ(down->Amount(), -1);
    EXPECT_EQ(a->AmmoSlotsBonus(), 0);
}

// The first run ends by its duration and the second by hand, and both give the same order of
// switch-offs and effects. The swords sit between the two switches and are checked through their
// object, as they write nothing to the log.
TEST_F(AbilityFrameworkTest, TheEndSwitchesComponentsOffInOrderThenRunsTheEffectsAndStopsTheExecutions) {
    Switch* first = nullptr;
    FlameSwordsAbilityComponent* swords = nullptr;
    Engine::GameObject* blades = nullptr;
    PlayerAbility* a = Make("Blades", [&](Engine::GameObject& root, PlayerAbility& p) {
        p.isAbilityTemporary = true;
        p.abilityDuration = {-1, 1};
        first = Child<Switch>(root, "a");
        first->tag = "a";
        swords = Child<FlameSwordsAbilityComponent>(root, "swords");
        blades = tw.world().CreateGameObject("blades", root.transform());
        // Hidden first, so that finding it active later can be put down to the swords component.
        blades->SetActive(false);
        swords->swords = blades;
        Child<Switch>(root, "b")->tag = "b";
        Child<Effect>(root, "e1")->tag = "1";
        Child<Effect>(root, "e2")->tag = "2";
    });
    // Binding again does nothing.
    first->BindAbility(a, "Other");
    EXPECT_EQ(first->inits, 1);
    // The second bind asked for "Other", and the first name stays.
    EXPECT_EQ(first->AbilityName(), "Blades");

    controller->ActivateAbility("Blades");
    EXPECT_TRUE(blades->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"on:a", "on:b"}));
    log.clear();
    // The limit is twice the one-second duration, so an ability that fails to end makes the checks
    // below fail and doesn't hang the test.
    tw.StepUntil([&] { return !a->IsActive(); }, 120);
    EXPECT_FALSE(blades->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"off:a", "off:b", "effect:1", "effect:2", "reset:Blades"}));

    // Without the reset flag the executions keep running.
    a->needResetOnDeativation = false;
    controller->ActivateAbility("Blades");
    log.clear();
    controller->DeactivateAll();
    // The same list as before without "reset:Blades", so the flag affects the executions and
    // neither the components nor the effects.
    EXPECT_EQ(log, (std::vector<std::string>{"off:a", "off:b", "effect:1", "effect:2"}));
}

TEST_F(AbilityFrameworkTest, ParticlesPlayWhileActiveAndTheEndingOnesAfterTheOwnerIsAlive) {
    Particles::ParticleSystem *on = nullptr, *off = nullptr;
    bool dead = true;
    PlayerAbility* a = Make("Glow", [&](Engine::GameObject& root, PlayerAbility& p) {
        on = Child<Particles::ParticleSystem>(root, "on");
        off = Child<Particles::ParticleSystem>(root, "off");
        // Both are stopped and cleared up front, so what isPlaying() says later comes from the
        // ability.
        for (auto* ps : {on, off}) ps->Stop(true, Particles::ParticleSystemStopBehavior::StopEmittingAndClear);
        p.particlesOnActive = {on};
        p.particlesOnDeactivate = {off};
    });
    // Replaces the link after Init, which works because it is asked again while the ability runs.
    // It refers to the local `dead`, so the test can revive the owner midway.
    controller->links.ownerDead = [&] { return dead; };
    controller->ActivateAbility("Glow");
    tw.Step(2);
    EXPECT_FALSE(on->isPlaying()) << "waits for a living owner";
    dead = false;
    // A single frame is enough once the owner is alive, so the waiting ability looks at the owner
    // as frames pass.
    tw.Step(1);
    EXPECT_TRUE(on->isPlaying());
    EXPECT_FALSE(off->isPlaying());
    // Stops the one system and starts the other within the call, with no frame in between.
    a->Deactivate();
    EXPECT_FALSE(on->isPlaying());
    EXPECT_TRUE(off->isPlaying());
}

// Wires the controller, owner and ability by hand in place of Make, which leaves a->Init as the
// one point where the parameters are taken. The components' fields and links therefore have to be
// set before it.
TEST_F(AbilityFrameworkTest, TheRotatorAndTheDamagingObjectTakeTheirParametersOnceBound) {
    table[{"Orbs", 0}] = 90;
    table[{"Orbs", 1}] = 2;
    std::vector<std::pair<Engine::GameObject*, float>> speeds, dealers;
    Engine::GameObject *spinner = nullptr, *orb = nullptr, *blade = nullptr;
    auto* c = tw.world().CreateGameObject("Player")->AddComponent<PlayerAbilitiesController>();
    c->links.ownerBaseDamage = [] { return 25.0f; };
    auto* root = tw.world().CreateGameObject("Orbs", c->transform());
    auto* a = root->AddComponent<PlayerAbility>();
    a->controller = c;
    a->owner = &owner;
    auto* rotator = Child<RotatorAbilityComponent>(*root, "rotator");
    spinner = tw.world().CreateGameObject("spinner", root->transform());
    rotator->rotator = spinner;
    // The table holds 90 at index 0, so a result of 10 would mean that the lookup was missed.
    rotator->rotationSpeedParameter = {0, 10};
    rotator->links.setRotationSpeed = [&](Engine::GameObject* go, float v) { speeds.emplace_back(go, v); };
    auto* orbs = Child<DamagingObjectNearPlayerAbilityComponent>(*root, "orbs");
    orb = tw.world().CreateGameObject("orb", root->transform());
    orb->SetActive(false);
    blade = tw.world().CreateGameObject("blade", orb->transform());
    orbs->damagingObject = orb;
    orbs->damageDealers = {blade};
    orbs->damageParameter = {1, 1};
    // Makes the value a factor: 2 from the table times the base damage of 25 gives 50 for the
    // blade.
    orbs->damageMultiplierFromPlayerDamage = true;
    orbs->links.setupDealer = [&](Engine::GameObject* go, float d, PlayerAbility*) { dealers.emplace_back(go, d); };
    a->Init("Orbs");
    // Comparing the whole list also checks that the link was called once, during Init and before
    // activation.
    EXPECT_EQ(speeds, (std::vector<std::pair<Engine::GameObject*, float>>{{spinner, 90.0f}}));
    EXPECT_EQ(dealers, (std::vector<std::pair<Engine::GameObject*, float>>{{blade, 50.0f}}))
        << "the parameter times the owner's base damage";
    // Activation just shows the orb; its dealer was set up while the orb was still hidden.
    a->Activate();
    EXPECT_TRUE(orb->activeSelf());
    a->Deactivate();
    EXPECT_FALSE(orb->activeSelf());
}

TEST_F(AbilityFrameworkTest, ShieldsSumWhileActiveAndTheMaximumIsComputedOnce) {
    Shield *s1 = nullptr, *s2 = nullptr;
    PlayerAbility* a = Make("Guard", [&](Engine::GameObject& root, PlayerAbility&) {
        s1 = Child<Shield>(root, "s1");
        s2 = Child<Shield>(root, "s2");
    });
    // Set after Make has already run Init, so a maximum computed there would be 0. It is summed at
    // the first request instead, 30 + 20 = 50, and kept from then on.
    s1->strength = 30;
    s1->left = 10;
    s2->strength = 20;
    s2->left = 5;
    EXPECT_FLOAT_EQ(a->CurrentShield(), 0) << "inactive";
    EXPECT_FLOAT_EQ(controller->MaxShield(), 50) << "the first ability with shields, active or not";
    EXPECT_FLOAT_EQ(controller->CurrentShield(), 0);
    controller->ActivateAbility("Guard");
    EXPECT_FLOAT_EQ(controller->CurrentShield(), 15);
    s1->left = 0;
    EXPECT_FLOAT_EQ(a->CurrentShield(), 5) << "recomputed at each call";
    // A recomputed maximum would now be 99 + 20 = 119.
    s1->strength = 99;
    EXPECT_FLOAT_EQ(a->MaxShield(), 50) << "cached";

    // A second ability with no shield components, whose sum over nothing is 0.
    PlayerAbility* none = Make("Plain", [](Engine::GameObject&, PlayerAbility&) {});
    EXPECT_FLOAT_EQ(none->MaxShield(), 0);
}

TEST_F(AbilityFrameworkTest, TheAvatarGrowsAndShrinksAndTheTargetSearchIgnoresObstaclesWhileActive) {
    ChangeCharacterAvatarAbilityComponent* avatar = nullptr;
    Make("Grow", [&](Engine::GameObject& root, PlayerAbility&) {
        avatar = Child<ChangeCharacterAvatarAbilityComponent>(root, "avatar");
        avatar->scale = 1.5f;
        Child<IgnoreObstaclesOnTargetSearchAbilityComponent>(root, "see");
    });
    controller->ActivateAbility("Grow");
    EXPECT_FLOAT_EQ(body->localScale().x, 1.5f);
    EXPECT_TRUE(ignoresObstacles);
    controller->DeactivateAll();
    // Compared within a tolerance, as growing and shrinking back is float arithmetic and need not
    // land on exactly 1.
    EXPECT_NEAR(body->localScale().x, 1.0f, 1e-6);
    EXPECT_FALSE(ignoresObstacles);
    // Two grows without a shrink scale twice.
    avatar->SetScale(true);
    // Scaling works on the current size, 1 x 1.5 x 1.5 = 2.25, so callers have to pair each grow
    // with one shrink.
    avatar->SetScale(true);
    EXPECT_FLOAT_EQ(body->localScale().y, 2.25f);
}

// `damage` goes in as the hit and comes back as what is left of it. The result is true when the
// shield took the whole hit: 4 from 10 leaves 6, and a further 6 leaves exactly 0, which still
// counts as absorbed although it ends the ability.
TEST_F(AbilityFrameworkTest, TheShieldAbsorbsHitsUntilUsedUpThenEndsItsAbility) {
    ShieldAbilityComponent* shield = nullptr;
    PlayerAbility* a = Make("Guard", [&](Engine::GameObject& root, PlayerAbility&) {
        shield = Child<ShieldAbilityComponent>(root, "shield");
        shield->shieldStrength = {-1, 10};
    });
    float damage = 4;
    EXPECT_FALSE(controller->TryHandleDamage(0, damage)) << "inactive: nothing absorbs";
    EXPECT_FLOAT_EQ(damage, 4);
    controller->ActivateAbility("Guard");
    EXPECT_FLOAT_EQ(shield->Current, 10) << "full at activation";
    EXPECT_FLOAT_EQ(controller->CurrentShield(), 10);
    EXPECT_TRUE(controller->TryHandleDamage(0, damage));
    EXPECT_FLOAT_EQ(damage, 0);
    EXPECT_FLOAT_EQ(shield->Current, 6);
    damage = 6;  // exactly used up: absorbed, and the ability ends
    EXPECT_TRUE(controller->TryHandleDamage(0, damage));
    EXPECT_FLOAT_EQ(damage, 0);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FLOAT_EQ(shield->Current, 0) << "empty after deactivation";
    // Activating again refills the shield to 10, so of the next 13 points 3 remain and the result
    // is false.
    controller->ActivateAbility("Guard");
    damage = 13;  // the overflow goes through
    EXPECT_FALSE(controller->TryHandleDamage(0, damage));
    EXPECT_FLOAT_EQ(damage, 3);
    EXPECT_FALSE(a->IsActive());
}

// A dodge is reported by the result alone: `damage` stays at 5 even when the hit is cancelled,
// while the shield lowers it. A caller must therefore look at the result and not just at the
// remaining damage.
TEST_F(AbilityFrameworkTest, TheDodgeCancelsOnlyCommonHitsByChanceAndTheReplacementBulletNeedsARecord) {
    DodgeDamageAbilityComponent* dodge = nullptr;
    ReplaceBulletAbilityComponent* bullet = nullptr;
    Make("Evade", [&](Engine::GameObject& root, PlayerAbility&) {
        bullet = Child<ReplaceBulletAbilityComponent>(root, "bullet");
        dodge = Child<DodgeDamageAbilityComponent>(root, "dodge");
        dodge->dodgeChanceParameter = {-1, 30};
    });
    controller->ActivateAbility("Evade");
    // The component is present and its ability active, so the empty record name alone makes the
    // answer null.
    EXPECT_EQ(controller->GetAbilityBulletDealer(), nullptr) << "an empty record counts as none";
    bullet->bullet.recordName = "BigBullet";
    // Points into the component itself, so it is valid just as long as the component lives.
    EXPECT_EQ(controller->GetAbilityBulletDealer(), &bullet->bullet);
    struct Case {
        int32_t kind, drawn;
        bool dodged;
    };
    // A draw up to and including the chance of 30 dodges, and 31 does not. The last case draws 1
    // and is still hit, because its kind is not 0.
    for (const Case c : {Case{0, 30, true}, Case{0, 1, true}, Case{0, 31, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.drawn);
        dodge->roll = [c] { return c.drawn; };
        float damage = 5;
        EXPECT_EQ(controller->TryHandleDamage(c.kind, damage), c.dodged);
        EXPECT_FLOAT_EQ(damage, 5);
    }
}

TEST_F(AbilityFrameworkTest, TheBuffComponentBuffsItsOwnerOnlyOnTheOwnersClient) {
    BuffAbilityComponent* buffs = nullptr;
    Make("Rush", [&](Engine::GameObject& root, PlayerAbility&) {
        buffs = Child<BuffAbilityComponent>(root, "buffs");
        // Each entry gives a type, a multiplier parameter and a buffTime. With index -1 the
        // multipliers are the defaults, 1.5 and 1.
        buffs->buffsType = {{BuffType::WalkSpeed, {-1, 1.5f}, 3}, {BuffType::Damage, {-1, 1}, -1}};
    });
    // Taken before any buff exists and still shows those added later, so it looks into shared
    // state and is no snapshot.
    auto manager = BuffsManager::Of(tw.world());
    controller->ActivateAbility("Rush");
    EXPECT_FLOAT_EQ(manager.GetMultiplier("p1", BuffType::WalkSpeed), 1.5f);
    EXPECT_EQ(buffs->BuffIds.size(), 1u) << "the refused multiplier of 1 is not remembered";
    // Five seconds, well past the 3 given as buffTime.
    tw.Step(300);
    EXPECT_FLOAT_EQ(manager.GetMultiplier("p1", BuffType::WalkSpeed), 1.5f) << "permanent: buffTime is not used";
    controller->DeactivateAbility("Rush");
    EXPECT_FLOAT_EQ(manager.GetMultiplier("p1", BuffType::WalkSpeed), 1);
    EXPECT_TRUE(buffs->BuffIds.empty());
    // Changed while the ability is off, so the next activation is the first to meet a remote
    // owner.
    owner.mine = false;
    controller->ActivateAbility("Rush");
    EXPECT_FLOAT_EQ(manager.GetMultiplier("p1", BuffType::WalkSpeed), 1) << "a remote owner's ability adds nothing here";
}

// Runs the combo component without a controller or ability: AddCombo takes the dealer directly,
// and stepping the world drives the reset.
TEST_F(AbilityFrameworkTest, TheComboCapsItsBuffsAndDropsThemAllAfterTheResetTime) {
    auto* combo = tw.world().CreateGameObject("Combo")->AddComponent<ComboDamageAbillityComponent>();
    combo->upgradeWeaponComboValue = 1.1f;
    combo->timeToResetCombo = 1;
    // Caps the buffs and not the hits: five hits leave three ids, and 1.1 x 1.1 x 1.1 is about
    // 1.331.
    combo->maxCommo = 3;
    auto manager = BuffsManager::Of(tw.world());
    for (int i = 0; i < 5; ++i) {
        combo->AddCombo(&owner);
        tw.Step(30);  // half the reset time between hits
    }
    // The third hit came at 1.0 s and this check is at 2.5 s, longer than the reset time. The ids
    // are still here, so hits beyond the cap restart the reset time too.
    EXPECT_EQ(combo->ComboBuffIds.size(), 3u);
    EXPECT_NEAR(manager.GetMultiplier("p1", BuffType::Damage), 1.1f * 1.1f * 1.1f, 1e-5) << "three ids multiply";
    EXPECT_EQ(manager.ComputeMultiplier("p1", BuffType::Damage), manager.GetMultiplier("p1", BuffType::Damage));
    tw.Step(40);  // 1.17 s after the last hit
    EXPECT_TRUE(combo->ComboBuffIds.empty());
    EXPECT_FLOAT_EQ(manager.GetMultiplier("p1", BuffType::Damage), 1);
    owner.mine = false;
    // The ids were emptied by the reset above, so an empty list afterwards means that this hit
    // added none.
    combo->AddCombo(&owner);
    EXPECT_TRUE(combo->ComboBuffIds.empty()) << "not controlled here";
}

}  // namespace
