/*
 * Tests the components that answer a world position, and the distance values and checks built on
 * them. A table holds one builder per kind of getter; each is run in turn, its point is read once
 * and compared with the expected one. The other tests cover getters whose answer depends on
 * earlier reads, the distance parameters and two distance checks. The fixture creates the player
 * "me" and steps one frame before a test body starts, and the small source classes feed bullet,
 * weapon and projectile data to the getters that need it.
 */
#include <functional>

#include "DamageFixture.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/damage/CombatBulletHitDamageableGetter.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/points/CombatBulletHitTransformPointGetter.h"
#include "combat/points/CombatCachePositionExecution.h"
#include "combat/points/CombatCheckDistanceStepExecution.h"
#include "combat/points/CombatConditionDistanceToTarget.h"
#include "combat/points/CombatDamageableTransformPointGetter.h"
#include "combat/points/CombatEntityTransformPointGetter.h"
#include "combat/points/CombatHittedDamageableTransformGetter.h"
#include "combat/points/CombatModifierTransformPointOffsetGetter.h"
#include "combat/points/CombatPositionContainer.h"
#include "combat/points/CombatProjectileTargetTransformPointGetter.h"
#include "combat/points/CombatQueueTransformPointGetter.h"
#include "combat/points/CombatRemoteTransformPointGetter.h"
#include "combat/points/CombatTransformPointBySaverGetter.h"
#include "combat/points/CombatTransformPointInWorldGetter.h"
#include "combat/points/CombatTransformPointInstanceGetter.h"
#include "combat/points/CombatTransformPointOffsetGetter.h"
#include "combat/points/CombatTransformPointOnGroundGetter.h"
#include "combat/points/CombatTransformPointPlayerWeapon.h"
#include "combat/points/CombatTransformPointRandomOffsetGetter.h"
#include "combat/points/CombatTransformPointSaverExecution.h"
#include "combat/points/CombatTransformPointsDistanceCalculation.h"
#include "combat/points/CombatWeaponMediatorTargetTransformPointGetter.h"
#include "platform/physics/BoxCollider.h"

using namespace DamageTesting;

namespace {

// The hit position is fixed while the hit damageable is chosen by the test, so a result shows
// which of the two a getter used.
class BulletHits : public Engine::Behaviour, public ICombatBulletHitSource {
public:
    IDamageable* hit = nullptr;
    glm::vec3 HitPosition() const override { return glm::vec3(7, 7, 7); }
    IDamageable* HitDamageable() const override { return hit; }
};

// Its three pointers start null; a test fills in those that the getter under test reads.
class Weapon : public Engine::Behaviour, public ICombatWeaponTargetSource {
public:
    IDamageable* target = nullptr;
    Engine::Transform* shoot = nullptr;
    Engine::Transform* aim = nullptr;
    IDamageable* TargetDamageable() const override { return target; }
    Engine::Transform* ShootPoint() const override { return shoot; }
    Engine::Transform* AimPoint() const override { return aim; }
};

class Projectile : public Engine::Behaviour, public ICombatProjectileTargetSource {
public:
    IDamageable* target = nullptr;
    IDamageable* Target() const override { return target; }
    // Does not depend on target, so the point can be checked while target is still null.
    glm::vec3 TargetPosition() const override { return glm::vec3(3, 0, 3); }
    Engine::Transform* ActivationTransform() const override { return nullptr; }
};

class PointGettersTest : public DamageTest {
protected:
    PointGettersTest() {
        // Getters are created at this player's position. One that wrongly answered its own place
        // would give (0, 0, -40), which is not expected in any row.
        me = Player("me", glm::vec3(0, 0, -40), 1);
        tw.Step(1);  // one frame of 1/60 s for the lead
    }
    // The objects all get the same name, so combatID is what tells one getter from another.
    // Binding is left to the test, through Initialize or Bind.
    template <class T>
    T* Getter(const std::string& combatId = "") {
        T* g = Add<T>("G", me->gameObject());
        g->combatID = combatId;
        return g;
    }
    // A point held as plain world coordinates, unaffected by the player being at z = -40.
    CombatTransformPointInWorldGetter* At(glm::vec3 p) {
        auto* g = Getter<CombatTransformPointInWorldGetter>();
        g->point = p;
        return g;
    }
    // A point backed by the transform of a separate root object, which a test can also turn or
    // scale.
    CombatTransformPointInstanceGetter* Node(glm::vec3 p) {
        auto* g = Getter<CombatTransformPointInstanceGetter>();
        g->transformPoint = Make("N", p)->transform();
        return g;
    }
    FakePlayer* me = nullptr;
};

TEST_F(PointGettersTest, EveryMemberAnswersItsPoint) {
    struct Case {
        std::string name;
        // A function rather than a finished getter, so the objects of a row come into being only
        // when that row is reached. Rows share one world, and what earlier rows made is still
        // there.
        std::function<CombatTransformPointGetter*()> build;
        glm::vec3 point;
    };
    const std::vector<Case> cases = {
        {"Instance",
         [&] {
             return Node({1, 2, 3});
         },
         {1, 2, 3}},
        {"Instance with lead",
         [&] {
             FakePlayer* runner = Player("runner", {5, 0, 5}, 2);
             runner->displacement = {0.1f, 0, 0};  // 6 units a second
             auto* aim = Getter<CombatDamageableContainer>();
             aim->Store(runner);
             auto* g = Node({1, 2, 3});
             g->_damageableGetter = aim;
             // The base is the node, and only the lead comes from the runner: 0.1 per frame at
             // 1/60 s is 6 a second, times 0.5 is 3, so x goes from 1 to 4.
             g->predictionMultiplier = 0.5f;
             return g;
         },
         {4, 2, 3}},
        {"InWorld",
         [&] {
             return At({4, 5, 6});
         },
         {4, 5, 6}},
        {"Offset in a space turned 90 degrees",
         [&] {
             auto* g = Getter<CombatTransformPointOffsetGetter>();
             g->basePoint = At({1, 0, 1});
             auto* space = Node({0, 0, 0});
             // A quarter turn about y takes +x to -z. The offset (1, 0, 0) doubled becomes (0, 0,
             // -2), and added to the base (1, 0, 1) it gives (1, 0, -1).
             space->transformPoint->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
             g->spaceTransformPoint = space;
             g->offset = {1, 0, 0};
             g->offsetMultiplier = 2;
             return g;
         },
         {1, 0, -1}},
        {"Modifier offset (-1, 0, 2)",
         [&] {
             auto* g = Getter<CombatModifierTransformPointOffsetGetter>();
             g->point = At({1, 1, 1});
             g->secondPoint = At({5, 5, 5});
             // Shows the choice made per axis. For -1 and 0 the result is the first point's 1; for
             // the positive 2 it is the second point's 5 plus 2, so 7.
             g->offset = {-1, 0, 2};
             return g;
         },
         {1, 1, 7}},
        {"Random between equal bounds",
         [&] {
             auto* g = Getter<CombatTransformPointRandomOffsetGetter>();
             g->basePoint = At({1, 1, 1});
             // Equal bounds leave nothing to chance: y is 1 + 2 = 3.
             g->fromOffset = g->toOffset = {0, 2, 0};
             return g;
         },
         {1, 3, 1}},
        {"On ground",
         [&] {
             // The box is 1 high and centred at y = -0.5, so its top lies at 0. The expected
             // height of 0.05 is slightly above that surface, not on it.
             Engine::GameObject* ground = Make("Ground", {0, -0.5f, 0});
             ground->SetTag("Ground");
             ground->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
             auto* g = Getter<CombatTransformPointOnGroundGetter>();
             g->startPointGetter = At({2, 3, 2});
             return g;
         },
         {2, 0.05f, 2}},
        {"On ground over a hole",
         [&] {
             auto* g = Getter<CombatTransformPointOnGroundGetter>();
             // The ground of the previous row still exists but reaches only 5 units from its
             // centre, so there is nothing below this point and the start point comes back
             // unchanged.
             g->startPointGetter = At({50, 3, 50});
             return g;
         },
         {50, 3, 50}},
        {"Queue of three, first read",
         [&] {
             auto* g = Getter<CombatQueueTransformPointGetter>();
             // The queue advances before it answers, so the first read gives the second entry.
             for (float x : {1.0f, 2.0f, 3.0f}) g->listPoints.emplace_back(Node({x, 0, 0}));
             return g;
         },
         {2, 0, 0}},
        {"Remote, by id in the own unit",
         [&] {
             Node({6, 0, 6})->combatID = "spot";
             auto* g = Getter<CombatRemoteTransformPointGetter>();
             g->targetCombatId = "spot";
             // Called once both the node with the id and the getter that looks for it belong to
             // the unit.
             me->Initialize();
             return g;
         },
         {6, 0, 6}},
        {"Entity",
         [&] {
             auto* entity = Make("E", {0, 8, 0})->AddComponent<CombatEntity>();
             auto* eg = Getter<CombatEntityInstanceGetter>();
             eg->entity = entity;
             auto* g = Getter<CombatEntityTransformPointGetter>();
             g->entityGetter = eg;
             return g;
         },
         {0, 8, 0}},
        {"Damageable",
         [&] {
             auto* aim = Getter<CombatDamageableContainer>();
             aim->Store(Player("t", {2, 0, 2}, 2));
             auto* g = Getter<CombatDamageableTransformPointGetter>();
             g->_damageableGetter = aim;
             return g;
         },
         {2, 0, 2}},
        {"Bullet hit",
         [&] {
             auto* g = Getter<CombatBulletHitTransformPointGetter>();
             g->OnBulletHitExecution = Make("Hits")->AddComponent<BulletHits>();
             return g;
         },
         {7, 7, 7}},
        {"Hit damageable of the last bullet",
         [&] {
             auto* hits = Make("Hits")->AddComponent<BulletHits>();
             // Both getters read the same source. The transform getter must answer where the
             // damageable stands, (1, 0, 9), and not the fixed hit position (7, 7, 7).
             hits->hit = Player("shot", {1, 0, 9}, 2);
             auto* damageable = Getter<CombatBulletHitDamageableGetter>();
             damageable->OnBulletHit = hits;
             EXPECT_EQ(damageable->Get(), hits->hit);
             auto* g = Getter<CombatHittedDamageableTransformGetter>();
             g->OnBulletHitExecution = hits;
             return g;
         },
         {1, 0, 9}},
        {"Player weapon",
         [&] {
             // The muzzle is a root object, so the expected point is its own world position and
             // has nothing to do with where the player stands.
             me->shootPoint = Make("Muzzle", {0, 1, 0.5f})->transform();
             auto* self = Getter<CombatDamageableContainer>();
             self->Store(me);
             auto* g = Getter<CombatTransformPointPlayerWeapon>();
             g->damagablePlayerGetter = self;
             return g;
         },
         {0, 1, 0.5f}},
        {"Weapon target beyond the target by the muzzle offset",
         [&] {
             auto* w = Make("Weapon")->AddComponent<Weapon>();
             Engine::GameObject* owner = Make("Owner", {0, 0, 0});
             w->aim = owner->transform();
             // As a child of the owner, the muzzle lies 0.5 ahead of the aim point. The target is
             // at z = 10 and the expected 10.6 is that distance plus the 0.5 and a further 0.1.
             w->shoot = Make("Muzzle", {0, 0, 0.5f}, owner)->transform();
             w->target = Player("wt", {0, 0, 10}, 2);
             auto* g = Getter<CombatWeaponMediatorTargetTransformPointGetter>();
             g->weapon = w;
             return g;
         },
         {0, 0, 10.6f}},
        {"Projectile target",
         [&] {
             auto* p = Make("Projectile")->AddComponent<Projectile>();
             auto* g = Getter<CombatProjectileTargetTransformPointGetter>();
             g->projectile = p;
             return g;
         },
         {3, 0, 3}},
        {"By saver",
         [&] {
             auto* saver = Add<CombatTransformPointSaverExecution>("Saver", me->gameObject(), 40);
             saver->pointToSave = At({8, 0, 8});
             // Has to run before the point is read, since the getter answers what the saver stored
             // and not the live source.
             saver->Execute(nullptr, nullptr);
             auto* g = Getter<CombatTransformPointBySaverGetter>();
             g->combatTransformPointSaverExecution = saver;
             return g;
         },
         {8, 0, 8}},
        {"Position container",
         [&] {
             auto* g = Getter<CombatPositionContainer>();
             auto* cache = Add<CombatCachePositionExecution>("Cache", me->gameObject(), 41);
             // The container is both the place the cache execution writes to and the getter the
             // row returns.
             cache->_positionContainer = g;
             cache->_pointGetter = At({9, 9, 9});
             cache->Execute(nullptr, nullptr);
             return g;
         },
         {9, 9, 9}},
    };
    for (const Case& c : cases) {
        CombatTransformPointGetter* g = c.build();
        // Read once and kept, because a read can change the getter: a second call on the queue row
        // would already answer the next entry.
        const glm::vec3 p = g->Point();
        // Compared with a tolerance, as the rotated and raycast rows go through float arithmetic.
        EXPECT_NEAR(p.x, c.point.x, 1e-4) << c.name;
        EXPECT_NEAR(p.y, c.point.y, 1e-4) << c.name;
        EXPECT_NEAR(p.z, c.point.z, 1e-4) << c.name;
    }
}

TEST_F(PointGettersTest, ReadsThatMoveOnOrRemember) {
    auto* scaled = Node({0, 0, 0});
    // The average is taken over the three axes: (1 + 2 + 3) / 3 = 2.
    scaled->transformPoint->SetLocalScale({1, 2, 3});
    float v = 0;
    EXPECT_TRUE(scaled->GetCombatParameterValue("AverageScale", v));
    EXPECT_FLOAT_EQ(v, 2);

    // Each read advances the queue: a point then a rotation use two entries.
    auto* queue = Getter<CombatQueueTransformPointGetter>();
    for (float x : {1.0f, 2.0f, 3.0f}) {
        auto* n = Node({x, 0, 0});
        // Gives the entries turns of 10, 20 and 30 degrees, so the angle tells which entry a
        // rotation read used.
        n->transformPoint->SetRotation(glm::angleAxis(glm::radians(x * 10), glm::vec3(0, 1, 0)));
        queue->listPoints.emplace_back(n);
    }
    EXPECT_FLOAT_EQ(queue->Point().x, 2);
    // The point read before took entry 2, so the rotation comes from entry 3, and the next point
    // wraps round to entry 1.
    EXPECT_NEAR(glm::degrees(glm::angle(queue->Rotation())), 30, 1e-3);
    EXPECT_FLOAT_EQ(queue->Point().x, 1);

    auto* random = Getter<CombatTransformPointRandomOffsetGetter>();
    random->basePoint = At({0, 0, 0});
    random->toOffset = {10, 10, 10};
    // Each read draws a new offset; equal results from a range this wide are possible in principle
    // but extremely unlikely.
    EXPECT_NE(random->Point(), random->Point());

    // A target that dies leaves the point where it was last seen.
    FakePlayer* t = Player("t", {2, 0, 2}, 2);
    auto* aim = Getter<CombatDamageableContainer>();
    aim->Store(t);
    auto* last = Getter<CombatDamageableTransformPointGetter>();
    last->_damageableGetter = aim;
    // This read is also what gives the getter a position to remember, so it must come while the
    // target is alive.
    EXPECT_EQ(last->Point(), glm::vec3(2, 0, 2));
    t->health = 0;
    // Moved only after death, so a getter that still followed the transform would answer (9, 0,
    // 9).
    t->transform()->SetPosition({9, 0, 9});
    EXPECT_EQ(last->Point(), glm::vec3(2, 0, 2));
    // An empty container is treated like a dead target and keeps the remembered point.
    aim->Store(nullptr);
    EXPECT_EQ(last->Point(), glm::vec3(2, 0, 2));
}

// On the plane the points are 3 and 4 apart, hence a distance of 5. The ratio is not clamped: a
// maximum of 2.5 gives 2 and an inverse of 1 - 2 = -1. For a maximum of 0 or below both values are
// 0, so the inverse is not 1 there.
TEST_F(PointGettersTest, DistanceParametersGuardAZeroMaximum) {
    struct Case {
        float max;
        float distance, value01, inverse01;
    };
    for (const Case& c : std::vector<Case>{{10, 5, 0.5f, 0.5f}, {2.5f, 5, 2, -1}, {0, 5, 0, 0}, {-1, 5, 0, 0}}) {
        auto* calc = Getter<CombatTransformPointsDistanceCalculation>();
        calc->firstTransform = At({0, 7, 0});
        calc->secondTransform = At({3, -2, 4});  // height is not counted
        calc->maxDistance.defaultValue = c.max;
        calc->Bind(me, nullptr);
        // Starts at a number that no case expects, so a call that wrote nothing would be noticed.
        float v = -9;
        EXPECT_TRUE(calc->GetCombatParameterValue("Distance", v));
        EXPECT_FLOAT_EQ(v, c.distance);
        EXPECT_TRUE(calc->GetCombatParameterValue("DistanceValue01", v));
        EXPECT_FLOAT_EQ(v, c.value01) << c.max;
        EXPECT_TRUE(calc->GetCombatParameterValue("InverseDistanceValue01", v));
        EXPECT_FLOAT_EQ(v, c.inverse01) << c.max;
        // An unknown name is reported by the return value.
        EXPECT_FALSE(calc->GetCombatParameterValue("Other", v));
    }
}

TEST_F(PointGettersTest, DistanceStepAndDistanceCondition) {
    auto* point = At({0, 0, 0});
    auto* step = Add<CombatCheckDistanceStepExecution>("Step", me->gameObject(), 50);
    step->checkPointGetter = point;
    auto* success = Add<Counter>("Success", me->gameObject(), 51);
    auto* fail = Add<Counter>("Fail", me->gameObject(), 52);
    step->checkSuccessEventExecution.Add(success);
    step->checkFailEventExecution.Add(fail);
    me->Initialize();
    // Each entry packs both counters as successes times 10 plus failures, so 23 means two
    // successes and three failures.
    std::vector<int> outcome;
    // The first run has no anchor and fails, taking 0 as its anchor. 1.5 is too short a step, 2.5
    // succeeds and becomes the new anchor, 4 is only 1.5 further and fails, and 5 is 2.5 further
    // and succeeds.
    for (float z : {0.0f, 1.5f, 2.5f, 4.0f, 5.0f}) {
        point->point = {0, 0, z};
        step->Execute(nullptr, nullptr);
        outcome.push_back(success->runs * 10 + fail->runs);
    }
    EXPECT_EQ(outcome, (std::vector<int>{1, 2, 12, 13, 23}));  // re-anchored at 2.5, then at 5
    // Resets the check, so the next run counts as a first one and failures go from 3 to 4.
    step->Stop();
    step->Execute(nullptr, nullptr);
    EXPECT_EQ(fail->runs, 4) << "the first run after a reset fails";

    auto* cond = Make("Cond")->AddComponent<CombatConditionDistanceToTarget>();
    cond->_firstTransform = At({0, 0, 0});
    // The points differ only in height and the condition sees them 3 apart, so height counts here,
    // unlike in the distance parameters.
    cond->_secondTransform = At({0, 3, 0});
    cond->_distanceParameter.defaultValue = 4;
    tw.Step(1);
    // The default comparison accepts a distance below the limit, 3 against 4; More turns the
    // answer round for the same points.
    EXPECT_TRUE(cond->Check());
    cond->_comparisonType = DistanceComparison::More;
    EXPECT_FALSE(cond->Check());
    // The field holds the square, 3 * 3 = 9, so it must not be compared directly with the limit of
    // 4.
    EXPECT_FLOAT_EQ(cond->sqrDistanceToTarget, 9);
}

}  // namespace
