/*
 * Covers launching projectiles across two peers and ending them on one. The network tests build
 * the same object tree on each peer, launch on peer 0, step until the launch has arrived, and
 * compare id, target and target point on both sides. The deactivation tests use a single unit
 * whose projectile carries a mover, and check in which frame each part of the shutdown happens.
 */
#include "../CombatFixture.h"
#include "../NetRig.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntityDeactivationExecution.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatLinks.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/movers/CombatMoverExecution.h"
#include "combat/movers/CombatMoverToTarget.h"
#include "combat/projectiles/CombatProjectile.h"
#include "combat/projectiles/CombatProjectileExecution.h"

using namespace CombatTesting;

namespace {

// A target point that differs at every read, as a random-offset getter does.
class ShiftingPoint : public CombatTransformPointGetter {
public:
    glm::vec3 base{0, 0, 10};
    int reads = 0;
    Engine::Transform* PointNode() override { return nullptr; }
    // The read counter doubles as the x offset: the first read gives (1, 0, 10), the second (2, 0,
    // 10). A launch that read the point twice would be visible in the result.
    glm::vec3 Point() override { return base + glm::vec3(float(++reads), 0, 0); }
};

// A damageable that can lose its node.
class Victim : public Engine::Behaviour, public IDamageable {
public:
    bool noNode = false;
    // A null node while the object itself still exists lets a test take away the target's position
    // without taking away the target.
    Engine::Transform* mainTransform() const override { return noNode ? nullptr : transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "victim"; }
};

class ProjectileAimGetter : public CombatDamageableGetter {
public:
    Engine::Ref<Victim> victim;
    IDamageable* Get() override { return victim.Get(); }
};

class ProjectilesNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder makes the same names and ids on each peer, which is what lets Find pick the
        // matching object by peer index.
        net.Start([](Engine::GameObject* root) {
            auto* victim = Engine::World::Current().CreateGameObject("Victim", root->transform())->AddComponent<Victim>();
            victim->transform()->SetPosition({0, 0, 10});
            // Captures the Victim of the peer being built, so the id "victim" resolves to a local
            // object there; the tests expect Target() to be that local one.
            CombatLinks::Hooks().findDamageable = [victim](const std::string& id) -> IDamageable* {
                return id == "victim" ? victim : nullptr;
            };
            auto* bullet = AddChild<CombatProjectile>(root, "Bullet", -1, "bullet");
            auto* getter = AddChild<CombatEntityInstanceGetter>(root, "BulletGetter");
            getter->entity = bullet;
            auto* aim = AddChild<ProjectileAimGetter>(root, "Aim");
            aim->victim = victim;
            auto* ex = AddChild<CombatProjectileExecution>(root, "Launch", 2);
            ex->Reset();
            ex->entityGetter = getter;
            ex->targetDamageableGetter = aim;
            ex->targetPositionGetter = AddChild<ShiftingPoint>(root, "TargetPoint");
        });
    }
    CombatProjectileExecution* Launch(size_t i) { return net.Find<CombatProjectileExecution>(i, "Launch"); }
    CombatProjectile* Bullet(size_t i) { return net.Find<CombatProjectile>(i, "Bullet"); }
    Victim* VictimOn(size_t i) {
        return net.Find<Victim>(i, "Victim");
    }
    // Launches on peer 0 and then steps both worlds, giving the launch time to reach peer 1 before
    // anything is compared.
    void Fire() {
        net.On(0, [&] { Launch(0)->Execute(nullptr, nullptr); });
        net.rig.Step(3);
    }
    NetRig net;
};

TEST_F(ProjectilesNetworkTest, OneIdAndTheOwnersPointEverywhere) {
    Fire();
    auto* shifting = net.Find<ShiftingPoint>(0, "TargetPoint");
    EXPECT_EQ(shifting->reads, 1) << "read once, and that value is sent";
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(Bullet(i)->IsActivated()) << i;
        EXPECT_EQ(Bullet(i)->EntityId(), Bullet(0)->EntityId());
        // Besides carrying the same id, the bullet must be registered under it with its own peer's
        // unit, so that a lookup by id finds the local copy.
        EXPECT_EQ(net.Root(i)->GetComponent<CombatUnitSynch>()->FindEntity(Bullet(0)->EntityId()), Bullet(i));
        EXPECT_EQ(Bullet(i)->TargetPosition(), glm::vec3(1, 0, 10)) << i;
        EXPECT_EQ(Bullet(i)->Target(), VictimOn(i)) << i;
    }
    // A second launch takes the next id of the unit.
    const int32_t first = Bullet(0)->EntityId();
    // The bullet is still activated at this point; the same instance is launched again and must
    // receive a fresh id.
    Fire();
    EXPECT_EQ(Bullet(0)->EntityId(), first + 1);
    EXPECT_EQ(Bullet(1)->EntityId(), first + 1);
}

TEST_F(ProjectilesNetworkTest, ReceiverBendsTowardTheMovedTargetByEightTenths) {
    // Switched on for the receiver alone, so the owner's bullet keeps the uncorrected point.
    Launch(1)->localCorrection = true;
    VictimOn(1)->transform()->SetPosition({10, 0, 10});  // moved 10 units on the receiver
    Fire();
    // Sent point (1,0,10), offset (1,0,0): toward (11,0,10) by 0.8.
    EXPECT_EQ(Bullet(0)->TargetPosition(), glm::vec3(1, 0, 10));
    // From x = 1 toward 11 by 0.8 gives 1 + 8 = 9. Both ends have z = 10, so z does not change.
    EXPECT_NEAR(Bullet(1)->TargetPosition().x, 9, 1e-4f);
    EXPECT_NEAR(Bullet(1)->TargetPosition().z, 10, 1e-4f);
}

TEST_F(ProjectilesNetworkTest, ATargetWithoutNodeStillLaunchesEverywhere) {
    // The node is missing on the owner alone. The receiver's Victim still has one, yet its bullet
    // must end up without a target too, because the owner's outcome is what counts.
    VictimOn(0)->noNode = true;
    Fire();
    EXPECT_EQ(net.rig.World(0).Lines(Engine::LogType::Error).size() > 0, true);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(Bullet(i)->IsActivated()) << i;
        EXPECT_EQ(Bullet(i)->Target(), nullptr) << i;
        EXPECT_EQ(Bullet(i)->TargetPosition(), glm::vec3(1, 0, 10)) << i;
    }
}

TEST_F(ProjectilesNetworkTest, WithoutTargetPointGetterTheOwnersFallbackIsSent) {
    for (size_t i = 0; i < 2; ++i) {
        Launch(i)->targetPositionGetter.Reset();
        Launch(i)->targetDamageableGetter.Reset();
    }
    // Turning 90 degrees about Y takes forward from (0, 0, 1) to (1, 0, 0), so 5 units ahead is
    // (5, 0, 0). Peer 1 is not turned and would arrive at (0, 0, 5) by itself; finding (5, 0, 0)
    // there shows that the owner's value was used.
    net.On(0, [&] { Launch(0)->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); });
    Fire();
    for (size_t i = 0; i < 2; ++i) {
        glm::vec3 p = Bullet(i)->TargetPosition();
        EXPECT_NEAR(glm::distance(p, glm::vec3(5, 0, 0)), 0, 1e-4f) << i << ": 5 units ahead of the owner";
    }
}

TEST_F(ProjectilesNetworkTest, MalformedLaunchIsDroppedWithALog) {
    // A single integer is too short for a launch. It has to be dropped before the bullet is
    // touched, leaving a log line behind.
    net.On(1, [&] { Launch(1)->ExecuteDirect({int32_t(3)}); });
    EXPECT_FALSE(Bullet(1)->IsActivated());
    EXPECT_EQ(net.rig.World(1).HasLineContaining("Malformed projectile launch dropped"), true);
}

class ProjectileDeactivationTest : public CombatTest {
protected:
    void SetUp() override {
        unit = Make("Unit")->AddComponent<FakeActor>();
        bullet = Add<CombatProjectile>("Bullet", unit->gameObject(), "bullet");
        mover = Add<CombatMoverToTarget>("Mover", bullet->gameObject());
        moveEx = Add<CombatMoverExecution>("Move", bullet->gameObject(), "", 1);
        moveEx->mover = mover;
        unit->Initialize();
        // Runs after the mover and its execution have been added, so the cache can include them.
        bullet->CacheComponentsOnSerialize();
        bullet->deactivateVisualWithDelay = true;
    }
    // Goes through the steps of a launch by hand. The id has to be set before SyncEntity, which
    // registers the bullet under the value EntityId() returns.
    void Activate() {
        bullet->Bind(unit, nullptr);
        bullet->Activate(nullptr, false, nullptr, nullptr, false);
        bullet->SetEntityId(unit->NextId());
        unit->SyncEntity(bullet, bullet->EntityId());
    }
    FakeActor* unit = nullptr;
    CombatProjectile* bullet = nullptr;
    CombatMoverToTarget* mover = nullptr;
    CombatMoverExecution* moveEx = nullptr;
};

TEST_F(ProjectileDeactivationTest, DelayedDeactivationTakesTwoFramesAndStopsMoversAtOnce) {
    Activate();
    auto* target = Add<ShiftingPoint>("P", nullptr);
    // The mover is set going first, so that finding it stopped later is the work of Deactivate().
    mover->MoveTo(target);
    ASSERT_FALSE(mover->IsStopped());
    Probe* deactivated = Add<Probe>("Heard", nullptr);
    bullet->projectileDeactivatedEvent.Add(deactivated);
    bullet->Deactivate();
    EXPECT_TRUE(mover->IsStopped()) << "movers stop on frame 0";
    EXPECT_TRUE(bullet->IsActivated());
    tw.Step();
    EXPECT_TRUE(bullet->IsActivated());
    // The event must wait for the real deactivation; raised earlier, it would reach listeners
    // while the projectile still counts as activated.
    EXPECT_EQ(deactivated->runs, 0);
    tw.Step();
    EXPECT_FALSE(bullet->IsActivated());
    EXPECT_EQ(deactivated->runs, 1);
    // The fixture links no defaultVisual, so the delayed path is expected to report that exactly
    // once.
    EXPECT_EQ(ErrorsContaining("Link not setted for defaultVisual"), 1);
}

TEST_F(ProjectileDeactivationTest, AnInactiveButActivatedProjectileDeactivatesAtOnce) {
    Activate();
    // Counts the deactivation callbacks: one for the first call, and no second one when
    // Deactivate() is repeated.
    int returned = 0;
    bullet->onDeactivatedHandlers.Add(Engine::EventKey::Of(this), [&](CombatEntity*) { ++returned; }).Detach();
    // The delay is still enabled, but an inactive object cannot run the routine that would wait
    // for it, so the deactivation has to finish inside the call.
    bullet->gameObject()->SetActive(false);
    bullet->Deactivate();
    EXPECT_FALSE(bullet->IsActivated());
    EXPECT_EQ(returned, 1) << "the pool entry is not leaked";
    // Already deactivated and inactive: nothing more.
    bullet->Deactivate();
    EXPECT_EQ(returned, 1);
}

}  // namespace

namespace {

// A projectile that strikes at once (its "Activated" event ends it) is back in its pool before its
// look would start: no routine on an inactive object.
TEST_F(ProjectileDeactivationTest, AProjectileEndedByItsOwnActivationStartsNoLook) {
    bullet->deactivateVisualWithDelay = false;
    auto* end = Add<CombatEntityDeactivationExecution>("End", bullet->gameObject(), "", 7);
    end->entity = bullet;
    // The list runs during Activate(), so the bullet is already ended by the time that call
    // returns.
    bullet->activatedEventExecution.executionsList.emplace_back(end);
    Activate();
    EXPECT_FALSE(bullet->IsActivated());
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 0u) << tw.Lines(Engine::LogType::Error).front();
}

}  // namespace
