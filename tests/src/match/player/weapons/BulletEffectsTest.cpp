/*
 * Flies BaseBullet objects through a small physics world and checks which pooled effects they
 * show, where those sit and what they are started with, along with camera shake and the delayed
 * stop of a remote copy. The fixture builds the pools, a target registry and one shooter. A test
 * then places walls or targets, makes a bullet and launches it, mostly through Fly, which steps
 * the world until the flight ends. Results are read by counting active objects whose names begin
 * with a pool record's name, or from the bullet's ShownDestroyEffect. Hooks set on
 * BaseBullet::S().links are cleared again by the test that set them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "core/pools/IPooledEffect.h"
#include "core/pools/PoolManager.h"
#include "core/pools/CorePoolsModule.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/TestWorld.h"
#include "support/StubPlayerEntity.h"

using namespace Quillory::Match;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// These names serve twice: as the pool records the bullets ask for and as the name prefixes Count
// looks for. None may be the beginning of another, or of any other object's name in the world, or
// the counts would mix.
constexpr const char* kDestroy = "KillParticle";
constexpr const char* kDamage = "ReviveParticle";
constexpr const char* kTargetHit = "ShotgunHit";

struct Target : Engine::Behaviour, IDamageable, ITargetable, Testing::StubPlayerEntity {
    bool killed = false;
    bool killOnHit = false;
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return "t"; }
    bool IsCanBeDamaged(IDamageDealer*) const override { return true; }
    // The amount is ignored: killOnHit alone decides whether the target is dead after the hit, so
    // a case picks the outcome before launching.
    void ApplyDamage(float, IDamageDealer*, const CombatConstructionSystem::DamageParams*) override { killed = killOnHit; }
    IDamageable* Damageable() const override { return const_cast<Target*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
    int32_t PlayerTeam() const override { return 2; }
    std::string PlayerId() const override { return "t"; }
};

// A shooting player: its bullets are decided here.
struct Shooter : CombatConstructionSystem::CombatUnit, IDamageDealer, Testing::StubPlayerEntity {
    bool IsLocalPlayer() const override { return local; }
    bool local = true;
    std::string idDealer() const override { return "shooter"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return transform(); }
    int32_t PlayerTeam() const override { return 1; }
    std::string PlayerId() const override { return "shooter"; }
    // Set to false, this makes the shooter's bullets copies of shots decided on another client.
    bool mine = true;
};

// googletest builds a new fixture for each test, so worlds, pools and shooters are not shared
// between tests; the cases looped over inside one test do share them.
class BulletEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& reg = w().Registry();
        Engine::RegisterPhysicsComponents(reg);
        Core::CorePoolsModule::RegisterTypes(reg);
        Particles::RegisterParticleComponents(reg);
        w().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        auto* pools = w().CreateGameObject("Pools")->AddComponent<Core::PoolManager>();
        for (const char* name : {kDestroy, kDamage, kTargetHit}) {
            Core::PoolManager::PoolElement e;
            e.recordName = name;
            e.countToPrepare = 2;
            // This compares pointers, not text, which works because the loop list copies the very
            // same constants. The group set here has to match the one MakeBullet gives
            // PropsHitEffect.
            if (name == kTargetHit) e.poolRecordGroup = Core::PoolRecordGroup::Explosions;
            pools->poolItems.push_back(e);
        }
        w().CreateGameObject("Targets")->AddComponent<InGameTargets>();
        shooter = w().CreateGameObject("Shooter")->AddComponent<Shooter>();
        // The records are in poolItems before these first two frames run, so a test body starts
        // with the pools already stepped.
        tw.Step(2);
    }
    Engine::World& w() { return tw.world(); }
    BaseBullet* MakeBullet() {
        auto* b = w().CreateGameObject("Bullet")->AddComponent<BaseBullet>();
        b->DestroyEffect().recordName = kDestroy;
        b->ApplyDamageEffect().recordName = kDamage;
        b->PropsHitEffect().recordName = kTargetHit;
        b->PropsHitEffect().poolRecordGroup = Core::PoolRecordGroup::Explosions;
        return b;
    }
    // With body false the target has no collider and is not registered, so a bullet cannot strike
    // it in flight. The box is 4 high, so a target standing at y 0 still covers the bullets'
    // height of 1.
    Target* MakeTarget(glm::vec3 at, bool body = true) {
        auto* t = w().CreateGameObject("Target")->AddComponent<Target>();
        t->transform()->SetPosition(at);
        if (body) {
            auto* box = t->gameObject()->AddComponent<Engine::BoxCollider>();
            box->SetSize({1, 4, 1});
            InGameTargets::Of(w())->RegisterDamageable(*box, *t);
        }
        return t;
    }
    // A wall is not registered as damageable, which is what sets it apart from a target. It is 1
    // thick, so its near face lies 0.5 before the given z: 4.5 for a wall at 5.
    Engine::BoxCollider* MakeWall(glm::vec3 at, const std::string& tag = "", int32_t layer = 0) {
        auto* go = w().CreateGameObject("Wall");
        go->transform()->SetPosition(at);
        go->SetTag(tag);
        go->SetLayer(layer);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize({4, 4, 1});
        return box;
    }
    // Active effect objects of a record anywhere (the pool names its instances after the record).
    static size_t Count(Engine::Transform* t, const std::string& record) {
        // rfind with position 0 matches only at the start of the name. Prepared but unused
        // instances are inactive and add nothing.
        size_t n = t->gameObject()->name().rfind(record, 0) == 0 && t->gameObject()->activeInHierarchy() ? 1 : 0;
        for (Engine::Transform* c : t->children()) n += Count(c, record);
        return n;
    }
    size_t Shown(const std::string& record) {
        size_t n = 0;
        for (auto* root : w().RootObjects()) n += Count(root->transform(), record);
        return n;
    }
    // Damage 10, speed 20: the default range of 10 takes about 0.5 s, or 30 frames, well inside
    // the limit of 120. The aim only gives the direction, so a bullet aimed at z 8 still flies on
    // to z 10. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Fly(BaseBullet* b, glm::vec3 aim, float range = 10.0f) {
        b->Launch(10.0f, 20.0f, range, {0, 1, 0}, aim, shooter, false);
        ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
        tw.Step(1);
    }
    Testing::TestWorld tw;
    Shooter* shooter = nullptr;
};

// Which end effect a hit shows, by what was hit; the damage effect only on a target left alive.
TEST_F(BulletEffectsTest, AnEndEffectShowsOnceByWhatWasHitAndTheDamageEffectOnlyOnALivingTarget) {
    const int32_t ignoredLayer = Engine::LayerMask::NameToLayer("Water");
    struct Case {
        const char* what;
        bool wall, ignoredLayerWall, target, killed;
        size_t endEffects, targetHitEffects, damageEffects;
    } cases[] = {
        {"end of range", false, false, false, false, 1, 0, 0},
        {"a wall", true, false, false, false, 1, 0, 0},
        {"a wall on an ignored layer", true, true, false, false, 0, 0, 0},
        {"a living target", false, false, true, false, 0, 1, 1},
        {"a target this hit kills", false, false, true, true, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseBullet* b = MakeBullet();
        b->IgnoredLayersForDestroyEffect() = {Engine::LayerMask::LayerToName(ignoredLayer)};
        Engine::BoxCollider* wall = c.wall ? MakeWall({0, 1, 5}, "", c.ignoredLayerWall ? ignoredLayer : 0) : nullptr;
        Target* t = c.target ? MakeTarget({0, 0, 5}) : nullptr;
        if (t) t->killOnHit = c.killed;
        // Effects of earlier cases may still be showing, so each case compares with the counts
        // taken just before its own flight.
        const size_t before = Shown(kDestroy), hitBefore = Shown(kTargetHit), damageBefore = Shown(kDamage);
        Fly(b, {0, 1, 8});
        EXPECT_EQ(Shown(kDestroy) - before, c.endEffects);
        EXPECT_EQ(Shown(kTargetHit) - hitBefore, c.targetHitEffects);
        EXPECT_EQ(Shown(kDamage) - damageBefore, c.damageEffects);
        if (c.endEffects) {
            ASSERT_NE(b->ShownDestroyEffect(), nullptr);
            // The tolerance covers the step of one frame, about 0.33 at speed 20.
            EXPECT_NEAR(b->ShownDestroyEffect()->transform()->position().z, c.wall ? 4.5f : 10.0f, 0.6f);
        }
        // Removed at once, since the next case flies along the same line.
        if (wall) w().DestroyImmediate(wall->gameObject());
        if (t) w().DestroyImmediate(t->gameObject());
    }
}

TEST_F(BulletEffectsTest, OnTheGroundTheEndEffectSitsOnAGroundColliderAndLosesItsRotation) {
    for (bool ground : {true, false}) {
        SCOPED_TRACE(ground);
        Engine::BoxCollider* floor = ground ? MakeWall({0, -0.5f, 5}, "Ground") : nullptr;
        // The floor is centred at y -0.5 and 1 thick, so its top is at y 0 and the effect is
        // expected 0.05 above it. Without a floor the effect stays at the bullet's height of 1.
        if (floor) floor->SetSize({20, 1, 20});
        Engine::BoxCollider* wall = MakeWall({0, 1, 5});
        BaseBullet* b = MakeBullet();
        b->playEffectOnGround = true;
        Fly(b, {0, 1, 8});
        Engine::GameObject* effect = b->ShownDestroyEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->transform()->position().y, ground ? 0.05f : 1.0f, 1e-3f);
        EXPECT_EQ(effect->transform()->rotation(), glm::quat(1, 0, 0, 0));
        // With the napalm ability active its owner's ground effects are skipped.
        BaseBullet::S().links.isAbilityActive = [](IDamageDealer&, const std::string& name) { return name == "NapalmFire"; };
        BaseBullet* napalm = MakeBullet();
        napalm->playEffectOnGround = true;
        Fly(napalm, {0, 1, 8});
        EXPECT_EQ(napalm->ShownDestroyEffect(), nullptr);
        // Left set, the hook would also suppress the first bullet's effect in the second pass.
        BaseBullet::S().links.isAbilityActive = nullptr;
        w().DestroyImmediate(wall->gameObject());
        if (floor) w().DestroyImmediate(floor->gameObject());
    }
}

// Only the local player's area bullets shake the camera.
TEST_F(BulletEffectsTest, TheLocalPlayersAreaBulletShakesTheCamera) {
    int shakes = 0;
    // The hook holds a reference to a local variable, so it has to be cleared before the test
    // returns.
    BaseBullet::S().links.shakeCamera = [&] { ++shakes; };
    struct Case {
        bool local;
        float radius;
        int shakes;
    } cases[] = {{true, 2.0f, 1}, {false, 2.0f, 0}, {true, -1.0f, 0}};
    for (const Case& c : cases) {
        shakes = 0;
        shooter->local = c.local;
        BaseBullet* b = MakeBullet();
        b->damageRadius = c.radius;
        Fly(b, {0, 1, 8}, 4.0f);
        EXPECT_EQ(shakes, c.shakes) << c.local << " " << c.radius;
    }
    BaseBullet::S().links.shakeCamera = nullptr;
}

// An end effect that keeps what each of its starts was given.
struct StartedWith : Engine::Behaviour, Core::IPooledEffect {
    std::vector<std::vector<float>> starts;
    void Init(const Core::PoolItemDealer&, const std::vector<float>& parameters) override { starts.push_back(parameters); }
};

// Unlike Count, this also reaches inactive objects, because the recorder must be on an instance
// before the pool hands it out. Instances that already have one are skipped, so repeated calls add
// no second recorder.
void GiveStartedWith(Engine::Transform* t, const std::string& record) {
    if (t->gameObject()->name().rfind(record, 0) == 0 && !t->gameObject()->GetComponent<StartedWith>())
        t->gameObject()->AddComponent<StartedWith>();
    for (Engine::Transform* c : t->children()) GiveStartedWith(c, record);
}

// An area bullet starts its end effect with its damage radius, for the effect to draw its reach; a
// bullet without an area starts it with nothing.
TEST_F(BulletEffectsTest, AnAreaBulletStartsItsEndEffectWithItsDamageRadius) {
    // Only a negative radius means no area here: a radius of 0 is still passed on, as a single 0.
    const struct {
        float radius;
        std::vector<float> parameters;
    } cases[] = {{1.5f, {1.5f}}, {0.0f, {0.0f}}, {-1.0f, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        for (auto* root : w().RootObjects()) GiveStartedWith(root->transform(), kDestroy);
        BaseBullet* b = MakeBullet();
        b->damageRadius = c.radius;
        Fly(b, {0, 1, 8}, 4.0f);
        ASSERT_NE(b->ShownDestroyEffect(), nullptr);
        auto* effect = b->ShownDestroyEffect()->GetComponent<StartedWith>();
        ASSERT_NE(effect, nullptr);
        ASSERT_FALSE(effect->starts.empty());
        // An instance can be used by several cases and keeps its earlier starts, so only the last
        // one belongs to this flight.
        EXPECT_EQ(effect->starts.back(), c.parameters);
        b->DestroyEffect().Return(b->ShownDestroyEffect());  // the next case takes it again
    }
}

// A copy told of the shooter's hit keeps flying until it has come as far as the target, 0.12 s at
// most, then ends on the target's spot; a copy that already ended only hides its end effects.
TEST_F(BulletEffectsTest, ARemoteStopWaitsForTheBulletToReachTheTargetAtMostAFewFrames) {
    shooter->mine = false;
    // Without a body the target cannot end the flight by itself, and the range of 30 would take
    // 1.5 s, or 90 frames. An end within the 30 frames allowed below therefore comes from
    // StopOnHit.
    Target* near = MakeTarget({0, 0, 3}, false);
    BaseBullet* b = MakeBullet();
    b->Launch(10.0f, 20.0f, 30.0f, {0, 1, 0}, {0, 1, 30}, shooter, false);
    tw.Step(1);
    b->StopOnHit(near);
    EXPECT_TRUE(b->IsFlying()) << "not there yet";
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 30));
    EXPECT_GE(b->transform()->position().z, 3.0f - 1e-3f);
    // The bullet keeps its own height; the target stands at y 0.
    EXPECT_EQ(b->transform()->position().y, 1.0f);
    EXPECT_TRUE(b->StoppedByRemoteHit());

    // Far beyond what the bullet can fly in 0.12 s: it is put on the target all the same.
    Target* far = MakeTarget({0, 0, 25}, false);
    BaseBullet* slow = MakeBullet();
    slow->Launch(10.0f, 5.0f, 30.0f, {0, 1, 0}, {0, 1, 30}, shooter, false);
    tw.Step(1);
    slow->StopOnHit(far);
    int frames = 0;
    ASSERT_TRUE(tw.StepUntil([&] { ++frames; return !slow->IsFlying(); }, 30));
    // 0.12 s is 7.2 frames at 60 a second. The bounds leave room for whole frames and for the
    // counter, which counts checks of the condition rather than steps. At speed 5 the bullet
    // covers only 0.6 in that time, far short of 25.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 9);
    EXPECT_EQ(slow->transform()->position(), glm::vec3(0, 1, 25));
    tw.Step(1);
    Engine::GameObject* effect = slow->ShownDestroyEffect();
    ASSERT_NE(effect, nullptr);
    // activeSelf reads the effect's own switch, so the check after the late report shows that the
    // effect itself was turned off, not a parent.
    EXPECT_TRUE(effect->activeSelf());
    slow->StopOnHit(far);
    EXPECT_FALSE(effect->activeSelf()) << "a late report hides the end effect";
    EXPECT_FALSE(slow->IsFlying());
}

}  // namespace
