/*
 * Tests the box cast detection, the checks that run it and the ray beam, with players placed by
 * hand in one world. A check's Execute makes the box sweep; the box lists its raw hits and reports
 * the chosen ones, and the check puts those through its filter and fires its collision or fail
 * event. Counters wired to the events, and the names gathered by Watch, show what came through.
 * Components are wired before the owning unit's Initialize, so one that is added later has to be
 * bound by hand if it needs the unit.
 */
#include "DamageFixture.h"
#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/damage/CombatBoxCastCollisonDetection.h"
#include "combat/damage/CombatCollisionCheckExecution.h"
#include "combat/damage/CombatCollisionPermanentCheckingExecution.h"
#include "combat/damage/CombatDamageableCollisionGetter.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/damage/CombatDamageableTypeFilter.h"
#include "platform/physics/BoxCollider.h"

using namespace DamageTesting;

namespace {

class CollisionTest : public DamageTest {
protected:
    // Pointers to objects that live in the test world, plus the results that Watch collects:
    // detected gets one name for each reported hit, listed one count for each sweep.
    struct Rig {
        FakePlayer* me = nullptr;
        CombatBoxCastCollisonDetection* box = nullptr;
        CombatCollisionCheckExecution* check = nullptr;
        Counter* collision = nullptr;  // the detection's "Collision"
        Counter* onCollision = nullptr;
        Counter* fail = nullptr;
        std::vector<std::string> detected;
        std::vector<int32_t> listed;
    };
    // A box of 2 x 2 x 2 on a unit at the origin facing +z.
    template <class Check = CombatCollisionCheckExecution>
    Rig Build(CombatBoxCastCollisonDetection::DetectionType type, Check** out = nullptr) {
        Rig rig;
        rig.me = Player("me", glm::vec3(50, 0, 0), 1);  // out of every sweep
        rig.box = Add<CombatBoxCastCollisonDetection>("Box", rig.me->gameObject());
        // Set in world space, so the sweep happens at the origin while the owning unit stands 50
        // units away.
        rig.box->transform()->SetPosition(glm::vec3(0));
        rig.box->boxCastSize = glm::vec3(2, 2, 2);
        rig.box->detectionType = type;
        rig.box->listHitLayerMask = {"Default"};
        Check* check = Add<Check>("Check", rig.me->gameObject(), 1);
        check->transform()->SetPosition(glm::vec3(0));
        check->collisionDetectionComponent = rig.box;
        rig.check = check;
        if (out) *out = check;
        rig.collision = Add<Counter>("Collision", rig.me->gameObject(), 2);
        rig.onCollision = Add<Counter>("OnCollision", rig.me->gameObject(), 3);
        rig.fail = Add<Counter>("Fail", rig.me->gameObject(), 4);
        // The box's event and the check's event are separate: the box's runs for a hit it reports,
        // the check's only if its filter lets that hit through.
        rig.box->collisionEventExecution.Add(rig.collision);
        check->OnCollisionEventExecution.Add(rig.onCollision);
        check->OnFailCollisionEventExecution.Add(rig.fail);
        // Comes last, when the components and their events are in place. Whatever a test adds
        // afterwards is not covered by this call.
        rig.me->Initialize();
        return rig;
    }
    // The handlers keep a reference to the rig and use its address as their key. Call this on the
    // variable the test keeps, not on a temporary, and let the box make no sweep after that
    // variable is gone.
    void Watch(Rig& rig) {
        rig.box->AddHitDetected(Engine::EventKey::Of(&rig), [&rig](const CombatCollisionHit& h) {
            rig.detected.push_back(h.hitNode ? h.hitNode->gameObject()->name() : "none");
        });
        rig.box->AddHitsDetected(Engine::EventKey::Of(&rig), [&rig](const std::vector<CombatCollisionHit>&, int32_t n) {
            rig.listed.push_back(n);
        });
    }
};

TEST_F(CollisionTest, ClosestReportsTheNearerEnemyOnceAndAllReportsEach) {
    using T = CombatBoxCastCollisonDetection::DetectionType;
    struct Case {
        T type;
        std::vector<std::string> detected;
        int collisions;
    };
    float x = 0;
    for (const Case& c : std::vector<Case>{{T::Closest, {"near"}, 1}, {T::All, {"far", "near"}, 2}}) {
        // The players of the first case stay in the world at x = 100, so the second case works at
        // x = 200, out of reach of a box 2 wide.
        x += 100;
        Player("far", glm::vec3(x + 0.5f, 0, 0.6f), 2);  // created first
        // The back face is at z = -1, so this centre lies 0.4 in front of it and the far one 1.6.
        // Being created second must not cost it the choice.
        Player("near", glm::vec3(x, 0, -0.6f), 2);       // nearer the back face of the box
        Rig rig = Build(c.type);
        rig.box->transform()->SetPosition(glm::vec3(x, 0, 0));
        rig.check->transform()->SetPosition(glm::vec3(x, 0, 0));
        Watch(rig);
        rig.check->Execute(nullptr, nullptr);
        // The order of the hits is not part of what is tested, so both lists are sorted before
        // they are compared.
        std::sort(rig.detected.begin(), rig.detected.end());
        auto expected = c.detected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rig.detected, expected);
        EXPECT_EQ(rig.collision->runs, c.collisions);
        EXPECT_EQ(rig.onCollision->runs, c.collisions);
        EXPECT_EQ(rig.fail->runs, 0);
    }
}

TEST_F(CollisionTest, ClosestNeverChoosesAHitAHundredUnitsAway) {
    Player("enemy", glm::vec3(0, 0, 0.5f), 2);
    Rig rig = Build(CombatBoxCastCollisonDetection::DetectionType::Closest);
    Watch(rig);
    // Swept from 120 units behind: the reference point (the box's back face then) is 121 away.
    rig.box->Detect(glm::vec3(0, 0, -120), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(rig.detected.empty());
    // The sweep still meets the enemy and lists it; the hit is just too far from the reference
    // point to be chosen as the closest.
    ASSERT_EQ(rig.listed.size(), 1u);
    EXPECT_EQ(rig.listed[0], 1);
    // From z = -5 the back face starts at z = -6, 6.5 from the enemy's centre, and now the same
    // enemy is chosen.
    rig.box->Detect(glm::vec3(0, 0, -5), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(rig.detected, (std::vector<std::string>{"enemy"}));
}

TEST_F(CollisionTest, TriggersAreListedButNotReported) {
    // The sweep still meets the player's sphere once it is a trigger, so the listed count is 1,
    // but the hit is not passed on to the check.
    Player("enemy", glm::vec3(0), 2)->GetComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    Rig rig = Build(CombatBoxCastCollisonDetection::DetectionType::All);
    Watch(rig);
    rig.check->Execute(nullptr, nullptr);
    EXPECT_TRUE(rig.detected.empty());
    EXPECT_EQ(rig.listed, (std::vector<int32_t>{1}));
    // Failure follows from reported hits, so a listed trigger does not hold the fail event back.
    EXPECT_EQ(rig.fail->runs, 1);
}

TEST_F(CollisionTest, FailFiresOnceWithoutHitsOrWhenTheFilterRefusesAll) {
    for (bool withEnemy : {false, true}) {
        // Whatever the flag is called, this is a teammate, on team 1 like the owner. The second
        // pass therefore has a hit that onlyEnemies refuses, the first has no hit at all, and both
        // must end in a single failure.
        FakePlayer* mate = withEnemy ? Player("mate", glm::vec3(0, 0, -200 + 0.2f), 1) : nullptr;
        Rig rig = Build(CombatBoxCastCollisonDetection::DetectionType::All);
        rig.box->transform()->SetPosition(glm::vec3(0, 0, -200));
        rig.check->transform()->SetPosition(glm::vec3(0, 0, -200));
        auto* filter = Add<CombatDamageableTypeFilter>("Filter", rig.me->gameObject());
        filter->player = true;
        filter->onlyEnemies = true;
        // Build has already initialised the unit, so a filter added after it is bound here by
        // hand.
        filter->Bind(rig.me, nullptr);
        rig.check->collisionDamageableFilter = filter;
        rig.check->Execute(nullptr, nullptr);
        EXPECT_EQ(rig.fail->runs, 1) << withEnemy;
        EXPECT_EQ(rig.onCollision->runs, 0);
        if (mate) {
            EXPECT_EQ(rig.check->LastHit().hitNode.Get(), mate->transform()) << "the refused hit is the last hit";
        }
        // Moves this pass's unit away from (50, 0, 0), where Build creates the next one.
        rig.me->transform()->SetPosition(glm::vec3(0, 0, -900));
    }
}

TEST_F(CollisionTest, ACheckOnAnInactiveObjectAcceptsSilently) {
    Player("enemy", glm::vec3(0), 2);
    Rig rig = Build(CombatBoxCastCollisonDetection::DetectionType::All);
    // Being inactive holds back only the two events. The sweep still runs and its hit is kept,
    // which is what the getter below reads.
    rig.check->gameObject()->SetActive(false);
    rig.check->Execute(nullptr, nullptr);
    EXPECT_EQ(rig.onCollision->runs, 0);
    EXPECT_EQ(rig.fail->runs, 0);
    auto* getter = Add<CombatDamageableCollisionGetter>("Getter", rig.me->gameObject());
    getter->collisionExecution = rig.check;
    EXPECT_EQ(getter->Get()->DamagableId(), "enemy");
}

TEST_F(CollisionTest, CollidedReportsAColliderAgainOnlyAfterItLeft) {
    FakePlayer* enemy = Player("enemy", glm::vec3(0), 2);
    CombatCollisionPermanentCheckingExecution* perm = nullptr;
    using P = CombatCollisionPermanentCheckingExecution;
    Rig rig;
    {
        rig.me = Player("me", glm::vec3(0, 0, -50), 1);
        rig.box = Add<CombatBoxCastCollisonDetection>("Box", rig.me->gameObject());
        rig.box->transform()->SetPosition(glm::vec3(0));
        rig.box->boxCastSize = glm::vec3(2, 2, 2);
        rig.box->detectionType = CombatBoxCastCollisonDetection::DetectionType::All;
        rig.box->listHitLayerMask = {"Default"};
        perm = Add<P>("Perm", rig.me->gameObject(), 1);
        perm->transform()->SetPosition(glm::vec3(0));
        perm->collisionDetectionComponent = rig.box;
        // In this mode the check remembers the colliders it has already reported, so five steps
        // with the enemy inside give one event and not five.
        perm->checkingType = P::CheckingType::Collided;
        rig.onCollision = Add<Counter>("OnCollision", rig.me->gameObject(), 3);
        perm->OnCollisionEventExecution.Add(rig.onCollision);
        rig.me->Initialize();
    }
    perm->Execute(nullptr, nullptr);
    tw.Step(5);
    EXPECT_TRUE(perm->IsActive());
    EXPECT_EQ(rig.onCollision->runs, 1) << "once while it stays";
    // At z = 30 the enemy is outside the box. The steps before it returns let the check see it
    // gone; without them it would count as having stayed.
    enemy->transform()->SetPosition(glm::vec3(0, 0, 30));
    tw.Step(2);
    EXPECT_EQ(rig.onCollision->runs, 1);
    enemy->transform()->SetPosition(glm::vec3(0));
    tw.Step(2);
    EXPECT_EQ(rig.onCollision->runs, 2) << "again after it came back";
    perm->Stop();
    tw.Step(2);
    EXPECT_FALSE(perm->IsActive());
}

TEST_F(CollisionTest, BeamComparesTheSquaredTargetDistanceWithItsSetting) {
    struct Case {
        float distance;
        bool toTarget;
    };
    // Squared, the distances are 1.44 and 1.69, so the beam's setting, left at its default, lies
    // between them. Compared unsquared with such a setting, 1.3 would reach the target too, so the
    // second case tells the two comparisons apart.
    for (const Case& c : std::vector<Case>{{1.2f, true}, {1.3f, false}}) {
        // Puts the cases at z = -600 and z = -650, so the wall and target of one are out of reach
        // of the other's ray of length 10.
        FakePlayer* me = Player("me" + std::to_string(c.distance), glm::vec3(0, 0, -500 * c.distance), 1);
        const glm::vec3 o = me->transform()->position();
        FakePlayer* target = Player("target", o + glm::vec3(c.distance, 0, 0), 2);
        Engine::GameObject* wall = Make("Wall", o + glm::vec3(0, 0, 4));
        // The wall is 0.2 thick and centred 4 units ahead, so its near face is at 3.9, well within
        // the ray's length.
        wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4, 4, 0.2f));
        auto* aim = Add<CombatDamageableContainer>("Aim", me->gameObject());
        auto* beam = Add<CombatDrawRayCastHitExecution>("Beam", me->gameObject(), 1);
        beam->damagableTargetGetter = aim;
        beam->distanceRay = 10;
        me->Initialize();
        aim->Store(target);
        beam->Execute(nullptr, nullptr);
        ASSERT_TRUE(beam->IsLineShown());
        const glm::vec3 end = beam->LinePoints()[1];
        if (c.toTarget) {
            EXPECT_EQ(beam->HittedDamagable(), target);
            EXPECT_NEAR(end.x, o.x + c.distance, 1e-4);
        } else {
            EXPECT_EQ(beam->HittedDamagable(), nullptr);
            EXPECT_NEAR(end.z, o.z + 3.9f, 1e-3) << "the ray along the owner's facing ends on the wall";
        }
    }
}

}  // namespace

namespace {

TEST_F(CollisionTest, BeamShowsOnItsLineRendererAndHidesItOnReset) {
    FakePlayer* me = Player("me", glm::vec3(0, 0, -900), 1);
    const glm::vec3 o = me->transform()->position();
    auto* beam = Add<CombatDrawRayCastHitExecution>("Beam", me->gameObject(), 1);
    auto* line = beam->gameObject()->AddComponent<Render::LineRenderer>();
    // Assigned before Initialize, since that call is what hides the line at first.
    beam->_lineRenderer = line;
    beam->distanceRay = 6;
    me->Initialize();
    EXPECT_FALSE(line->enabled()) << "hidden once bound";
    beam->Execute(nullptr, nullptr);
    ASSERT_TRUE(line->enabled());
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), beam->LinePoints()[0]);
    // With no target getter and nothing in the way, the ray runs from z = -900 to z = -894.
    EXPECT_NEAR(line->GetPosition(1).z, o.z + 6, 1e-4) << "the full length along the owner's facing";
    // Stop switches the renderer off and also empties its points, so no old line is left in it.
    beam->Stop();
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
