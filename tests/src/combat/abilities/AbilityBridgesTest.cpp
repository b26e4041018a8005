/*
 * Exercises the components that join combat executions to abilities: buffs, dots and their marks
 * on one side, and the mediators that turn bullet and weapon events into executions on the other.
 * One player object is owner, buff receiver and weapon holder at once, and tests change its mine
 * flag and weapon to steer the ownership checks. Mediators listen only between Activate and
 * Deactivate, so events are raised before, during and after that span. Results are read back from
 * the buffs manager, the dots controller, the marks controller or the run count of a probe.
 */
#include "../CombatFixture.h"
#include "abilities/BuffsManager.h"
#include "abilities/DotsController.h"
#include "abilities/IBuffReceiver.h"
#include "combat/CombatBaseFilter.h"
#include "combat/abilities/CombatAbilityAnimationExecution.h"
#include "combat/abilities/CombatAbilityComponentMediator.h"
#include "combat/abilities/CombatBuffCompensation.h"
#include "combat/abilities/CombatBuffExecution.h"
#include "combat/abilities/CombatBuffTagsStorager.h"
#include "matchbase/CombatBulletEvents.h"
#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"
#include "combat/abilities/CombatDotExecution.h"
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "combat/abilities/CombatPlayerAbilityDamageDealerGetter.h"
#include "combat/abilities/ICombatWeaponAttacks.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "matchbase/ICombatZoneWeaponHits.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/ITargetable.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Time.h"

using namespace CombatTesting;
using Quillory::Abilities::BuffsManager;
using Quillory::Abilities::BuffType;

namespace {

// The weapon is a plain component pointer, so a test can use any component as the weapon, even a
// transform. Buffs are filed under the same id that the unit has as a damageable.
class Player : public FakeActor, public Quillory::Abilities::IBuffReceiver, public ICombatWeaponHolder {
public:
    Engine::Component* weapon = nullptr;
    std::string BuffReceiverID() const override { return id; }
    Engine::Component* HeldWeapon() const override { return weapon; }
};

class AbilityBridgesTest : public CombatTest {
protected:
    void SetUp() override {
        // The installed list replaces the previous one, and its single entry is the mark name that
        // Buff uses.
        CombactEffectMarksListSO::Install(
            CombactEffectMarksListSO::FromEntries({{"Haste", MarkStackType::StackMark, CombatEffectType::None, true, false}}));
        marks = Make("Marks")->AddComponent<CombatEffectMarksController>();
        player = Make("Player")->AddComponent<Player>();
        player->weapon = player->transform();
    }
    // Reset runs before the fields are set, so whatever it writes cannot undo them. Initialize
    // runs last, once the new child is complete. A time of -1 makes a mark without a time limit.
    CombatBuffExecution* Buff(float time) {
        auto* b = Add<CombatBuffExecution>("Buff", player->gameObject(), "", 12);
        b->Reset();
        b->buffType = BuffType::WalkSpeed;
        b->multiplier.defaultValue = 1.5f;
        b->actionTime.defaultValue = time;
        b->checkNeedAddMark = true;
        b->checkTime = true;
        b->markType = "Haste";
        player->Initialize();
        return b;
    }
    size_t Buffs() { return BuffsManager::Of(tw.world()).Count(player->id); }
    CombatEffectMarksController* marks = nullptr;
    Player* player = nullptr;
};

TEST_F(AbilityBridgesTest, StoppingTheBuffExecutionRemovesItsBuffsAndMark) {
    CombatBuffExecution* b = Buff(3);
    b->Execute(nullptr, nullptr);
    // Each execution registers a buff of its own, so two are counted, yet the multiplier must stay
    // 1.5 and not become 1.5 * 1.5 = 2.25.
    b->Execute(nullptr, nullptr);
    EXPECT_EQ(Buffs(), 2u);
    // One id from one applier without self-stacking: only the stronger counts.
    EXPECT_FLOAT_EQ(BuffsManager::Of(tw.world()).GetMultiplier(player->id, BuffType::WalkSpeed), 1.5f);
    ASSERT_TRUE(marks->HasMark(player, "Haste"));
    // No world step has passed, so the 3 seconds are not over and the removal can only come from
    // Stop. It has to cover both buffs, not just the latest.
    b->Stop();
    EXPECT_EQ(Buffs(), 0u);
    EXPECT_TRUE(b->AppliedBuffIds().empty());
    EXPECT_FALSE(marks->HasMark(player, "Haste"));

    // Not the owner's: nothing is applied.
    player->mine = false;
    b->Execute(nullptr, nullptr);
    EXPECT_EQ(Buffs(), 0u);
}

TEST_F(AbilityBridgesTest, RefusalsAreKeptAsMinusOneAndAnUntimedMarkIsAdded) {
    // A buff of multiplier 1 is refused; with ActionTime -1 its mark has no time.
    CombatBuffExecution* b = Buff(-1);
    // The value is changed after Initialize and still takes effect, so the execution reads it when
    // it runs.
    b->multiplier.defaultValue = 1;
    b->Execute(nullptr, nullptr);
    // The refused buff keeps its place in the id list as -1, while the manager holds nothing. Code
    // that walks this list must expect such entries.
    EXPECT_EQ(b->AppliedBuffIds(), std::vector<int32_t>{-1});
    EXPECT_EQ(Buffs(), 0u);
    auto list = marks->GetMarks(player);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_LE(list[0].time, 0) << "untimed";
    // The mark does not depend on the buff being accepted: it was added anyway, and having no time
    // limit it would stay if Stop did not remove it.
    b->Stop();
    EXPECT_FALSE(marks->HasMark(player, "Haste"));
}

TEST_F(AbilityBridgesTest, BuffTagsByIndex) {
    auto tags = std::make_shared<Quillory::Buffs::CombatBuffTagsStorager>();
    tags->tags = {"Speed", "Rage"};
    Quillory::Buffs::CombatBuffTagsStorager::Install(tags);
    EXPECT_EQ(tags->IndexOfTag("Rage"), 1);
    EXPECT_EQ(tags->IndexOfTag("Absent"), -1);
    // With two tags the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside.
    // Because they are answered rather than thrown, the -1 from IndexOfTag can go straight into
    // TagAt.
    EXPECT_EQ(tags->TagAt(-1), "");
    EXPECT_EQ(tags->TagAt(2), "");
}

// Binds a mediator to an ability owned by the local player and puts a probe on its Execute list.
// The probe belongs to no unit, so it runs without any Initialize.
class BulletHitTest : public CombatTest {
protected:
    void SetUp() override {
        player = Make("Player")->AddComponent<Player>();
        player->weapon = player->transform();
        ability = Make("Ability")->AddComponent<Quillory::Abilities::PlayerAbility>();
        ability->owner = player;
        ability->ownerIsLocalPlayer = true;
        mediator = Make("Mediator")->AddComponent<CombatBulletHitMediatorAbilityComponent>();
        mediator->BindAbility(ability, "Burst");
        heard = Add<Probe>("Heard", nullptr);
        mediator->Execute.Add(heard);
    }
    // Builds a hit that passes every check as long as the launch time is not before the ability's
    // start. Tests then spoil one thing at a time, so a refusal has a single cause.
    CombatBulletHitInfo Hit(float launchTime) {
        CombatBulletHitInfo h;
        h.owner = player;
        h.weapon = player->weapon;
        h.launchTime = launchTime;
        h.position = {1, 2, 3};
        return h;
    }
    Player* player = nullptr;
    Quillory::Abilities::PlayerAbility* ability = nullptr;
    CombatBulletHitMediatorAbilityComponent* mediator = nullptr;
    Probe* heard = nullptr;
};

TEST_F(BulletHitTest, OnlyOwnBulletsFiredAfterTheStartCount) {
    // The start time is set before Activate and is compared with the launch of the bullet, not
    // with the moment of the hit. A launch at 9.9 is refused, and one at exactly 10 counts.
    ability->startTime = 10;
    mediator->Activate();
    CombatBulletEvents::BulletHit().Raise(Hit(9.9f));
    EXPECT_EQ(heard->runs, 0) << "fired 0.1 s before the ability started";
    CombatBulletEvents::BulletHit().Raise(Hit(10));
    EXPECT_EQ(heard->runs, 1);
    EXPECT_EQ(mediator->HitPosition(), glm::vec3(1, 2, 3));
    CombatBulletHitInfo other = Hit(11);
    // The mediator itself serves here as some component other than the player's weapon.
    other.weapon = mediator;  // another weapon
    CombatBulletEvents::BulletHit().Raise(other);
    // The launch time and weapon are right this time, so only the ownership can stop the hit.
    player->mine = false;
    CombatBulletEvents::BulletHit().Raise(Hit(11));
    EXPECT_EQ(heard->runs, 1);
    player->mine = true;
    mediator->Deactivate();
    CombatBulletEvents::BulletHit().Raise(Hit(12));
    EXPECT_EQ(heard->runs, 1) << "unsubscribed";
}

TEST_F(BulletHitTest, DeactivationCancelsADelayedActivation) {
    auto* m = Make("Mediator2")->AddComponent<CombatAbilityComponentMediator>();
    // At 60 steps per second the delay ends after 30 steps. Deactivate comes after 12, and the 60
    // steps that follow pass the due time, so a delayed start left running would show up in the
    // trace.
    m->activationDelay = 0.5f;
    std::vector<std::string> trace;
    auto* on = Add<Probe>("On", nullptr);
    auto* off = Add<Probe>("Off", nullptr);
    on->trace = off->trace = &trace;
    m->activateAbilityExecution.Add(on);
    m->deactivateAbilityExecution.Add(off);
    m->Activate();
    tw.Step(12);  // 0.2 s
    m->Deactivate();
    tw.Step(60);
    // Deactivate runs its own list even though the activation list never ran, so what hangs on it
    // must cope with a stop that had no start.
    EXPECT_EQ(trace, std::vector<std::string>{"Off"});
    // Without a delay the list runs inside Activate itself, with no world step in between.
    m->activationDelay = 0;
    m->Activate();
    EXPECT_EQ(on->runs, 1);
}

// A weapon with both events the ability bridges listen to.
class Weapon : public Engine::Behaviour, public ICombatWeaponAttacks, public ICombatZoneWeaponHits {
public:
    Engine::Event<Quillory::Match::ITargetable*> attacked, hit;
    void AddAttacked(const Engine::EventKey& k, std::function<void(Quillory::Match::ITargetable*)> h) override {
        // Detach gives up what Add returns, so the handler outlives this call and goes away only
        // through RemoveAttacked with the same key.
        attacked.Add(k, std::move(h)).Detach();
    }
    void RemoveAttacked(const Engine::EventKey& k) override { attacked.Remove(k); }
    void AddHit(const Engine::EventKey& k, std::function<void(Quillory::Match::ITargetable*)> h) override {
        hit.Add(k, std::move(h)).Detach();
    }
    void RemoveHit(const Engine::EventKey& k) override { hit.Remove(k); }
};

// One object is both the target and its damageable, so a test can compare the stored pointer with
// the raised one. It has no transform, so it suits only code that does not ask for its place.
class Target : public Quillory::Match::ITargetable, public IDamageable {
public:
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<Target*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return glm::vec3(0); }
    Engine::Transform* mainTransform() const override { return nullptr; }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "t"; }
};

// A target that is not a damageable.
class Prop : public Quillory::Match::ITargetable {
public:
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return glm::vec3(0); }
};

// Refuses whatever it is given, so a run that still happens cannot have gone through the filter.
class RejectAll : public CombatBaseFilter {
public:
    bool Check(IDamageable*) override { return false; }
};

TEST_F(BulletHitTest, OnShootFollowsTheWeaponOnlyWhereAllowed) {
    struct Case {
        bool useOnlyOwner, localPlayer, listens;
    };
    // The only refusal is an owner-only mediator on an ability that is not the local player's.
    // Each case makes its own weapon and mediator, so mediators left from earlier cases hear
    // nothing of the new weapon.
    for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        auto* weapon = Make("Weapon")->AddComponent<Weapon>();
        player->weapon = weapon;
        ability->ownerIsLocalPlayer = c.localPlayer;
        auto* m = Make("OnShoot")->AddComponent<CombatOnShootMediatorAbilityComponent>();
        m->useOnlyOwner = c.useOnlyOwner;
        m->BindAbility(ability, "Burst");
        auto* probe = Add<Probe>("Shots", nullptr);
        m->Execute.Add(probe);
        m->Activate();
        Target t;
        weapon->attacked.Raise(&t);
        EXPECT_EQ(probe->runs, c.listens ? 1 : 0) << c.useOnlyOwner << c.localPlayer;
        if (!c.listens) continue;
        EXPECT_EQ(m->LastShotTarget(), &t);
        // An attack without a target still counts as a shot, which brings the runs to 2, and it
        // clears the last target instead of keeping the old one.
        weapon->attacked.Raise(nullptr);
        EXPECT_EQ(m->LastShotTarget(), nullptr) << "an attack without a target";
        // A weapon change while on: the weapon listened to is the one left.
        player->weapon = player->transform();
        // Deactivate must unsubscribe from the weapon it subscribed to, not from the one held now.
        // If it asked the player again, the old weapon would keep its handler and the next attack
        // would make a third run.
        m->Deactivate();
        weapon->attacked.Raise(&t);
        EXPECT_EQ(probe->runs, 2);
    }
}

TEST_F(BulletHitTest, ZoneHitsReplaceTheDamageableAndPassTheFilter) {
    auto* weapon = Make("Zone")->AddComponent<Weapon>();
    player->weapon = weapon;
    ability->startTime = 0;
    mediator->Activate();
    // The bullet comes first so that a position is stored; a zone hit passes only a target and has
    // no position to put in its place.
    CombatBulletHitInfo h = Hit(1);
    CombatBulletEvents::BulletHit().Raise(h);
    ASSERT_EQ(heard->runs, 1);
    Target t;
    weapon->hit.Raise(&t);
    EXPECT_EQ(heard->runs, 2);
    EXPECT_EQ(mediator->HitDamageable(), &t);
    EXPECT_EQ(mediator->HitPosition(), glm::vec3(1, 2, 3)) << "left as the last bullet put it";
    Prop prop;
    // The hit still runs the list, so an execution on it must be ready for a null damageable. This
    // is the third run, after the bullet and the first target.
    weapon->hit.Raise(&prop);
    EXPECT_EQ(mediator->HitDamageable(), nullptr) << "not a damageable";
    // The filter is set while the mediator is active and works from the next hit on, so it is read
    // at each hit and not kept from Activate.
    mediator->executeOnDamageableFilter = Add<RejectAll>("Filter", nullptr);
    Target other;
    weapon->hit.Raise(&other);
    EXPECT_EQ(heard->runs, 3) << "only the unfiltered prop hit ran too";
    EXPECT_EQ(mediator->HitDamageable(), &other) << "rejected, yet stored";
    mediator->Deactivate();
    weapon->hit.Raise(&t);
    EXPECT_EQ(heard->runs, 3);
}

TEST_F(AbilityBridgesTest, DotExecutionStartsTheDotAndItsDotMark) {
    // Both names are in the list, so when Burn later adds no mark the cause is its name and not a
    // missing entry.
    CombactEffectMarksListSO::Install(CombactEffectMarksListSO::FromEntries(
        {{"BurnDot", MarkStackType::StackMark, CombatEffectType::None, true, false},
         {"Burn", MarkStackType::StackMark, CombatEffectType::None, true, false}}));
    auto* target = Add<CombatDamageableContainer>("Target", player->gameObject());
    auto* dot = Add<CombatDotExecution>("Dot", player->gameObject(), "", 13);
    dot->Reset();
    dot->_damageableGetter = target;
    dot->dotType = DotType::Burn;
    dot->activeTime.defaultValue = 4;
    dot->markType = "BurnDot";
    player->Initialize();
    auto* victim = Make("Victim")->AddComponent<FakeActor>();
    victim->id = "v";
    // The container is filled after Initialize, so the dot execution asks it for the victim only
    // when it runs.
    target->Store(victim);
    auto dots = Quillory::Abilities::DotsController::Of(tw.world());

    player->mine = false;
    dot->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(dots.Remaining(victim, DotType::Burn), 0) << "not the owner's";
    player->mine = true;
    dot->Execute(nullptr, nullptr);
    // No step has passed since Execute, so the full 4 seconds remain. The mark is given the same
    // time and so ends together with the dot.
    EXPECT_FLOAT_EQ(dots.Remaining(victim, DotType::Burn), 4);
    auto list = marks->GetMarks(victim);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].markType, "BurnDot");
    EXPECT_FLOAT_EQ(list[0].time, 4);
    // A mark name without "Dot" adds no mark.
    dot->markType = "Burn";
    dot->Execute(nullptr, nullptr);
    // The one mark left is the BurnDot from the earlier run; the second run neither adds to it nor
    // removes it.
    EXPECT_EQ(marks->GetMarks(victim).size(), 1u);

    struct Served {
        const char* name;
        bool served;
        float value;
    };
    // ActiveTime is the 4 set above, while 10 and 1 are values the component holds without this
    // test setting them.
    for (Served c : {Served{"Damage", true, 10}, Served{"ActiveTime", true, 4}, Served{"DotsDelay", true, 1},
                     Served{"StartDelay", false, 0}, Served{"Other", false, 0}}) {
        // The -7 is none of the expected values, so the 0 for a name not served proves that the
        // call writes its output even when it returns false.
        float v = -7;
        EXPECT_EQ(dot->GetCombatParameterValue(c.name, v), c.served) << c.name;
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
    }
}

TEST_F(AbilityBridgesTest, SmallBridgesServeTheirValues) {
    auto* comp = Add<CombatBuffCompensation>("Compensation", player->gameObject());
    comp->currentValue.defaultValue = 0.25f;
    auto* anim = Add<CombatAbilityAnimationExecution>("Anim", player->gameObject(), "", 14);
    anim->abilitySpeed = 1.5f;
    auto* getter = Add<CombatPlayerAbilityDamageDealerGetter>("Dealer", player->gameObject());
    auto* ability = Make("Ability")->AddComponent<Quillory::Abilities::PlayerAbility>();
    ability->owner = player;
    getter->playerAbility = ability;
    player->Initialize();

    float v = -1;
    EXPECT_TRUE(comp->GetCombatParameterValue("Value", v));
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_FALSE(comp->GetCombatParameterValue("Multiplier", v));
    // The earlier 0.25 is overwritten although the lookup failed, so a caller must go by the
    // returned flag and cannot keep a default in the variable.
    EXPECT_FLOAT_EQ(v, 0);

    EXPECT_EQ(getter->Get(), player);
    // The getter goes through the ability to its owner on each call, so once the reference is
    // cleared it gives null and not the dealer it found before.
    getter->playerAbility.Reset();
    EXPECT_EQ(getter->Get(), nullptr);

    anim->Execute(nullptr, nullptr);  // no state machine: nothing
    auto* animator = Make("Animator")->AddComponent<Animation::Animator>();
    auto graph = std::make_shared<Animation::AnimatorController>();
    // The controller must declare the parameter under this name, or the animator would have
    // nowhere to keep the speed that is read back below.
    graph->AddParameter("AbilitySpeedMultiplier", Animation::AnimatorControllerParameterType::Float);
    graph->AddLayer("Base", 1);
    animator->SetRuntimeAnimatorController(graph);
    anim->abilityAnimator = animator;
    anim->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(animator->GetFloat("AbilitySpeedMultiplier"), 1.5f);
    int logged = 0;
    // Each matching line adds 1. A total of 1 after two executions shows that the first one, made
    // without an animator, returned before it logged.
    for (const auto& l : tw.Lines(Engine::LogType::Log)) logged += l.find("--- Try to apply abilitySpeedParam = 1.5") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

}  // namespace
