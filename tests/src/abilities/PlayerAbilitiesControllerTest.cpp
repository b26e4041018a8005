/*
 * Checks how a player's abilities are built, switched on and off, timed and queried, with the
 * controller's links replaced by lambdas over fixture fields. Init makes abilities through the
 * instantiate link, which assembles each from the Shape entry of its name, so shapes must be
 * filled before Init. Component switches and controller events go into one log, which lets a test
 * compare their order across sources. Bans and the owner's death are plain flags read at call
 * time, and a test may flip them between steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/HandlerAbilityComponent.h"
#include "abilities/PlayerAbilitiesController.h"
#include "core/pools/PoolItemDealer.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using Quillory::Abilities::AmmoSlotsChangerAbilityComponent;
using Quillory::Abilities::BaseAbilityComponent;
using Quillory::Abilities::HandlerAbilityComponent;
using Quillory::Abilities::PlayerAbilitiesController;
using Quillory::Abilities::PlayerAbility;
using Quillory::Match::GameMode;

namespace {

// Recorders are created by AddComponent and get no link to the fixture, so they reach its log
// through this pointer. It is valid only between SetUp and TearDown.
std::vector<std::string>* gLog = nullptr;

// Writes its switches into the fixture's log.
class Recorder : public BaseAbilityComponent {
  public:
    std::string tag;
    void Activate() override { gLog->push_back("on:" + tag); }
    void Deactivate() override { gLog->push_back("off:" + tag); }
};

class FakeHandler : public HandlerAbilityComponent {
  public:
    bool takesOver = false;
    Core::PoolItemDealer* dealer = nullptr;
    Core::PoolItemDealer* GetBulletDealer() override { return dealer; }
    // Writes its answer even when that is false, so a handler asked later overwrites an earlier
    // true.
    void TryUseAbilityOnTarget(bool& handled, Quillory::Match::ITargetable*) override { handled = takesOver; }
};

class Owner : public CombatConstructionSystem::IDamageDealer {
  public:
    std::string idDealer() const override { return "p1"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

// What each ability template is made of.
struct Shape {
    bool temporary = false;
    // Takes effect for a temporary ability; a shape that is not temporary reports a duration of
    // -1.
    float duration = 0;
    std::vector<std::string> recorders;
    int32_t ammoSlots = 0;
    int handlers = 0;
};

class PlayerAbilitiesControllerTest : public ::testing::Test {
  protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }

    // A controller whose templates are built from `shapes` by the name after "Abilities/".
    PlayerAbilitiesController* MakeController(GameMode mode, bool cone = false) {
        auto* go = tw.world().CreateGameObject("Player");
        auto* c = go->AddComponent<PlayerAbilitiesController>();
        c->owner = &owner;
        c->links.currentMode = [mode] { return mode; };
        c->links.tutorialCone = [cone] { return cone; };
        // Ids of 0 or less have no name, which is how the tests make an unknown id: 5 gives "A5",
        // 0 gives an empty string.
        c->links.abilityName = [](int32_t id) { return id > 0 ? "A" + std::to_string(id) : std::string(); };
        c->links.ownerCombatBanned = [this] { return banned; };
        c->links.ownerDead = [this] { return dead; };
        c->links.applyAnimations = [this](const auto& list) {
            animationsHanded += static_cast<int>(list.size());
        };
        c->links.releaseIdleLock = [this] { ++idleReleases; };
        c->links.instantiate = [this](const std::string& path, Engine::Transform* parent) {
            paths.push_back(path);
            // Cuts the resource prefix, so "Abilities/A1" looks up the shape "A1".
            const std::string name =
                path.substr(std::string(PlayerAbilitiesController::kResourcePathPrefix).size());
            auto* root = tw.world().CreateGameObject(name, parent);
            auto* a = root->AddComponent<PlayerAbility>();
            // A name without a shape gets a default one here, so a plain ability needs no entry.
            const Shape& s = shapes[name];
            a->isAbilityTemporary = s.temporary;
            a->abilityDuration.defaultValue = s.duration;
            // One animation for each ability makes the sum telling: three abilities with a total
            // of 1 mean that a single ability's list was handed over.
            a->abilityAnimations.resize(1);
            for (const auto& tag : s.recorders)
                tw.world().CreateGameObject(tag, root->transform())->AddComponent<Recorder>()->tag = tag;
            // The extra 0.7 exposes rounding: 5 slots are stored as 5.7, which must read back as
            // 5, not 6.
            if (s.ammoSlots)
                tw.world()
                    .CreateGameObject("slots", root->transform())
                    ->AddComponent<AmmoSlotsChangerAbilityComponent>()
                    ->ammoSlotsAmountChangeParameter.defaultValue = static_cast<float>(s.ammoSlots) + 0.7f;
            for (int i = 0; i < s.handlers; ++i)
                handlers[name].push_back(
                    tw.world().CreateGameObject("h", root->transform())->AddComponent<FakeHandler>());
            return root;
        };
        const auto key = Engine::EventKey::Of(this);
        c->AbilityActivated.Add(key, [this](const std::string& n) { log.push_back("activated:" + n); }).Detach();
        c->AbilityDeactivated.Add(key, [this](const std::string& n) { log.push_back("deactivated:" + n); }).Detach();
        c->TimedAbilityActivated.Add(key, [this](const std::string& n, float d) {
            log.push_back("timed:" + n + ":" + std::to_string(static_cast<int>(d)));
        }).Detach();
        // These two events are shared by the controllers, so they also tell whose ability it was.
        // Another owner would log "any?" and fail the comparison.
        auto& s = PlayerAbilitiesController::S();
        s.AnyAbilityActivated.Add(key, [this](auto* who, const std::string& n) {
            log.push_back(std::string(who == &owner ? "any" : "any?") + "-activated:" + n);
        }).Detach();
        s.AnyAbilityDeactivated.Add(key, [this](auto* who, const std::string& n) {
            log.push_back(std::string(who == &owner ? "any" : "any?") + "-deactivated:" + n);
        }).Detach();
        return c;
    }

    Testing::TestWorld tw;
    Owner owner;
    std::map<std::string, Shape> shapes;
    std::map<std::string, std::vector<FakeHandler*>> handlers;
    std::vector<std::string> log;
    std::vector<std::string> paths;
    bool banned = false;
    bool dead = false;
    int animationsHanded = 0;
    int idleReleases = 0;
};

TEST_F(PlayerAbilitiesControllerTest, InitMakesTheAbilitiesTheModeAllows) {
    struct Case {
        const char* what;
        GameMode mode;
        bool cone;
        std::vector<int32_t> ids;
        // Names and paths are separate because the cone case loads another template yet keeps the
        // name "A4".
        std::vector<std::string> names;
        std::vector<std::string> paths;
        std::string main;
        int animations;
    };
    const std::vector<Case> cases = {
        {"outside team deathmatch only the last id",
         GameMode::Deathmatch,
         false,
         {1, 2, 3},
         {"A3"},
         {"Abilities/A3"},
         "A3",
         1},
        {"team deathmatch: every id, the last is main",
         GameMode::TeamDeathmatch,
         false,
         {1, 2, 3},
         {"A1", "A2", "A3"},
         {"Abilities/A1", "Abilities/A2", "Abilities/A3"},
         "A3",
         1},
        {"tutorial cone: the cone template under the ability's own name",
         GameMode::FirstStepsTutorial,
         true,
         {4},
         {"A4"},
         {"Abilities/ConeShoot_tutor"},
         "A4",
         1},
        {"no ids: nothing, no animations", GameMode::TeamDeathmatch, false, {}, {}, {}, "", 0},
        {"an unknown id is skipped",
         GameMode::TeamDeathmatch,
         false,
         {0, 5},
         {"A5"},
         {"Abilities/A5"},
         "A5",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paths.clear();
        animationsHanded = 0;
        auto* ctrl = MakeController(c.mode, c.cone);
        ctrl->Init(c.ids);
        // The ids are reported as given, even those that made no ability, such as 0 or, outside
        // team deathmatch, 1 and 2.
        EXPECT_EQ(ctrl->EquippedAbilityIds(), c.ids);
        EXPECT_EQ(ctrl->AbilityNames(), c.names);
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(ctrl->MainAbility() ? ctrl->MainAbility()->AbilityName() : "", c.main);
        EXPECT_EQ(ctrl->AbilityNameByIndex(c.names.size()), "");
        EXPECT_EQ(animationsHanded, c.animations);
        for (const auto& n : c.names) {
            ASSERT_NE(ctrl->Find(n), nullptr);
            EXPECT_EQ(ctrl->Find(n)->controller, ctrl);
            EXPECT_FALSE(ctrl->IsAbilityActive(n));
        }
    }
}

TEST_F(PlayerAbilitiesControllerTest, LocalActivationIsRefusedUnderABanAndOtherwiseRaisesInOrder) {
    shapes["A1"] = {true, 5, {"x", "y"}};
    auto* c = MakeController(GameMode::Deathmatch);
    c->Init({1});
    banned = true;
    EXPECT_FALSE(c->ActivateAbility("A1"));
    EXPECT_FALSE(c->IsAbilityActive("A1"));
    EXPECT_TRUE(log.empty());
    banned = false;
    EXPECT_TRUE(c->ActivateAbility("A1"));
    EXPECT_TRUE(c->IsAbilityActive("A1"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"on:x", "on:y", "activated:A1", "any-activated:A1", "timed:A1:5"}));
    // The network's activation makes no ban check and no timed event.
    log.clear();
    banned = true;
    // A1 is still active from the local call, yet the components are switched on again with no
    // switch off in between.
    c->SetAbilityState("A1", true);
    EXPECT_EQ(log, (std::vector<std::string>{"on:x", "on:y", "activated:A1", "any-activated:A1"}));
}

TEST_F(PlayerAbilitiesControllerTest, ATemporaryAbilityEndsByItselfAndARestartResetsItsTime) {
    shapes["A1"] = {true, 2, {"x"}};
    auto* c = MakeController(GameMode::Deathmatch);
    c->Init({1});
    PlayerAbility* a = c->Find("A1");
    EXPECT_EQ(a->RemainingTime(), -1);
    c->ActivateAbility("A1");
    // Half a second of the 2 s is left here, which the bound of 0.6 allows for with a margin for
    // frames.
    tw.StepUntil([&] { return Engine::Time::time() >= 1.5; });
    EXPECT_TRUE(a->IsActive());
    EXPECT_LT(a->RemainingTime(), 0.6f);
    c->ActivateAbility("A1");
    EXPECT_FLOAT_EQ(a->RemainingTime(), 2.0f);
    log.clear();
    tw.StepUntil([&] { return !a->IsActive(); }, 300);
    EXPECT_FALSE(a->IsActive());
    // Restarted at about 1.5 s, the ability ends near 3.5 s; on its first time it would have ended
    // near 2 s.
    EXPECT_GE(Engine::Time::time(), 3.4);
    // Ending raises the events before the component goes off, the reverse of activation.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivated:A1", "any-deactivated:A1", "off:x"}));
    // The copy's late deactivation of an ability that already ended still reaches its listeners.
    log.clear();
    c->SetAbilityState("A1", false);
    // The count runs from the start of the test, so the timed end and this late call release the
    // idle lock once between them.
    EXPECT_EQ(idleReleases, 1);
    // No "off:x" this time, as the component is already off.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivated:A1", "any-deactivated:A1"}));
}

TEST_F(PlayerAbilitiesControllerTest, ComponentsWaitForALivingOwner) {
    shapes["A1"] = {true, 1, {"x"}};
    auto* c = MakeController(GameMode::Deathmatch);
    c->Init({1});
    PlayerAbility* a = c->Find("A1");
    dead = true;
    c->ActivateAbility("A1");
    EXPECT_TRUE(a->IsActive());
    // Two seconds are twice the ability's duration, so a timer running during death would have
    // ended it.
    tw.Step(120);
    EXPECT_TRUE(a->IsActive()) << "the duration starts only once the owner lives";
    // The events do not wait for the owner; only the component's "on:x" is held back.
    EXPECT_EQ(log, (std::vector<std::string>{"activated:A1", "any-activated:A1", "timed:A1:1"}));
    dead = false;
    tw.Step();
    EXPECT_EQ(log.back(), "on:x");
    // Ending while the owner is dead cancels the waiting activation.
    dead = true;
    c->DeactivateAll();
    c->ActivateAbility("A1");
    c->DeactivateAbility("A1");
    // Cleared after the deactivation, so only a late "on:x" could fill the log now.
    log.clear();
    dead = false;
    tw.Step(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayerAbilitiesControllerTest, QueriesReadTheFirstActiveAbility) {
    // A2 has slots but no handler and A3 a handler but no slots, so different abilities answer the
    // two kinds of query.
    shapes["A1"] = {false, 0, {}, 2, 2};
    shapes["A2"] = {false, 0, {}, 5, 0};
    shapes["A3"] = {false, 0, {}, 0, 1};
    auto* c = MakeController(GameMode::TeamDeathmatch);
    c->Init({1, 2, 3});
    Core::PoolItemDealer mine, fallback;
    EXPECT_EQ(c->AmmoSlotsBonus(), 0) << "an inactive changer adds nothing";
    EXPECT_EQ(c->GetAbilityBulletDealerOr(&fallback), &fallback);
    EXPECT_FALSE(c->TryUseAbilityOnTarget(nullptr));
    EXPECT_EQ(c->Find("A1")->Duration(), -1);

    c->ActivateAbility("A2");
    EXPECT_EQ(c->AmmoSlotsBonus(), 5) << "the amount is truncated";
    EXPECT_EQ(c->GetAbilityBulletDealerOr(&fallback), &fallback) << "no handler: the default";
    c->ActivateAbility("A3");
    handlers["A3"][0]->dealer = &mine;
    // A2 is active and comes earlier, but is passed over for having no handler.
    EXPECT_EQ(c->GetAbilityBulletDealerOr(&fallback), &mine);
    // Activated last but listed first: the equipped order decides, not the time of activation. The
    // bonus becomes A1's 2, not a sum with A2's 5.
    c->ActivateAbility("A1");
    EXPECT_EQ(c->AmmoSlotsBonus(), 2);
    // A1 comes first: its first handler's dealer, none, is returned as it is.
    EXPECT_EQ(c->GetAbilityBulletDealerOr(&fallback), nullptr);
    // Every handler is asked; the last one decides.
    handlers["A1"][0]->takesOver = true;
    // Answers in order are true, false, false: A1's second handler and A3's overwrite the first.
    EXPECT_FALSE(c->TryUseAbilityOnTarget(nullptr));
    // Now the last answer is true, although A1's second handler still says false.
    handlers["A3"][0]->takesOver = true;
    EXPECT_TRUE(c->TryUseAbilityOnTarget(nullptr));

    c->DeactivateAll();
    for (const char* n : {"A1", "A2", "A3"}) EXPECT_FALSE(c->IsAbilityActive(n)) << n;
    EXPECT_EQ(c->AmmoSlotsBonus(), 0);
}

}  // namespace
