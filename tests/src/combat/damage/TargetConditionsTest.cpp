/*
 * Drives the targeting conditions and executions by hand: targets are stored in a container,
 * Execute, Track or Check is called directly, and event counters or condition flags are read
 * afterwards. In the counter tests the executions and counters are added under a player and wired
 * up before that player's Initialize. The target handler, the damageable filter and the facing
 * check work on stored targets and transforms, while the door and zone tests depend on objects
 * that stand elsewhere in the world. Time moves through explicit Track calls or world steps, so
 * expected durations follow from frame counts.
 */
#include <cmath>

#include "DamageFixture.h"
#include "combat/damage/CombatCheckDamageableTargetChangedExecution.h"
#include "combat/damage/CombatCheckOutOfZoneExecution.h"
#include "combat/damage/CombatConditionDoorBetweenTwoPoints.h"
#include "combat/damage/CombatConditionHasDamagable.h"
#include "combat/damage/CombatConditionLookToTarget.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/damage/CombatTargetContainer.h"
#include "combat/damage/CombatTargetHandlerClearExecution.h"
#include "combat/damage/CombatTargetHandlerExecution.h"
#include "combat/points/CombatTransformPointInWorldGetter.h"
#include "combat/points/CombatTransformPointInstanceGetter.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/ClosedSceneDoors.h"
#include "platform/physics/BoxCollider.h"

using namespace DamageTesting;

namespace {

// A second targetable whose damageable is another's.
class Alias : public Engine::Behaviour, public Quillory::Match::ITargetable {
public:
    // Stays null until a test points it at an actor. Two targetables can then share one
    // damageable, which separates a comparison of targetables from a comparison of damageables.
    IDamageable* of = nullptr;
    IDamageable* Damageable() const override { return of; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return glm::vec3(0); }
};

class TargetConditionsTest : public DamageTest {
protected:
    struct Handler {
        FakePlayer* me = nullptr;
        CombatTargetContainer* target = nullptr;
        CombatTargetHandlerExecution* handler = nullptr;
        Counter* changed = nullptr;
        Counter* tick = nullptr;
        Counter* unreachable = nullptr;
    };
    // Wires a handler to three counters and runs Initialize last, once the whole hierarchy is in
    // place. The ray origin is a separate object at the world origin, so sight lines start at z =
    // 0 and not at the player's z = -3.
    Handler BuildHandler() {
        Handler h;
        h.me = Player("me", glm::vec3(0, 0, -3), 1);
        h.target = Add<CombatTargetContainer>("Target", h.me->gameObject());
        h.handler = Add<CombatTargetHandlerExecution>("Handler", h.me->gameObject(), 1);
        h.handler->_targetGetter = h.target;
        h.handler->rayOriginTransform = Make("Origin", glm::vec3(0))->transform();
        h.changed = Add<Counter>("Changed", h.me->gameObject(), 2);
        h.tick = Add<Counter>("Tick", h.me->gameObject(), 3);
        h.unreachable = Add<Counter>("Unreachable", h.me->gameObject(), 4);
        h.handler->onTargetChanged.Add(h.changed);
        h.handler->onTick.Add(h.tick);
        h.handler->onTargetReachableChange.Add(h.unreachable);
        h.me->Initialize();
        return h;
    }
    static float Time(CombatTargetHandlerExecution* h) {
        // Starts at -1 so that an unanswered query cannot pass for a real time of 0.
        float v = -1;
        h->GetCombatParameterValue("TimeInTarget", v);
        return v;
    }
};

TEST_F(TargetConditionsTest, TimeInTargetCountsWhileTheTargetCanBeSeen) {
    Handler h = BuildHandler();
    float v = -1;
    EXPECT_TRUE(h.handler->GetCombatParameterValue("TimeInTarget", v));
    EXPECT_FLOAT_EQ(v, 0) << "answered before the handler ever ran";
    // A name other than TimeInTarget is still answered with true, and the value is 1.
    EXPECT_TRUE(h.handler->GetCombatParameterValue("Anything", v));
    EXPECT_FLOAT_EQ(v, 1);

    FakePlayer* a = Player("a", glm::vec3(0, 0, 5), 2);
    h.target->Store(a);
    h.handler->Execute(nullptr, nullptr);
    // 121 frames give one change and 120 ticks, and 120 / 60 is the 2.0 seconds expected below.
    for (int i = 0; i < 121; ++i) h.handler->Track(1.0f / 60);  // the first frame is the change
    EXPECT_EQ(h.changed->runs, 1);
    EXPECT_EQ(h.tick->runs, 120);
    EXPECT_NEAR(Time(h.handler), 2.0f, 1e-3);

    // The wall spans z = 1.9 to 2.1 and so cuts the line from the origin to the target at z = 5.
    Engine::GameObject* wall = Make("Wall", glm::vec3(0, 0, 2));
    wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(4, 4, 0.2f));
    for (int i = 0; i < 10; ++i) h.handler->Track(1.0f / 60);
    // The event fires on every blocked frame, not once on the transition, and the blocked frames
    // add nothing to the time.
    EXPECT_EQ(h.unreachable->runs, 10);
    EXPECT_NEAR(Time(h.handler), 2.0f, 1e-3);

    // A switch to another target reports once and keeps counting without a clear execution.
    FakePlayer* b = Player("b", glm::vec3(0, 0, 1), 2);
    // This target stands at z = 1, in front of the wall, so it is visible although the wall is
    // still there. Of the 31 frames one is the change and 30 count, which adds 0.5 to the earlier
    // 2.0.
    h.target->Store(b);
    for (int i = 0; i < 31; ++i) h.handler->Track(1.0f / 60);
    EXPECT_EQ(h.changed->runs, 2);
    EXPECT_NEAR(Time(h.handler), 2.5f, 1e-3);
    auto* clear = Add<CombatTargetHandlerClearExecution>("Clear", h.me->gameObject(), 9);
    clear->_handlerExecution = h.handler;
    // The accumulated time survives a change of target, so zeroing it takes this execution.
    clear->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(Time(h.handler), 0);
    h.target->Store(nullptr);
    h.handler->Track(1.0f / 60);  // changed to none
    // A second frame without a target shows that time does not build up while there is nothing to
    // look at.
    h.handler->Track(1.0f / 60);
    EXPECT_FLOAT_EQ(Time(h.handler), 0);
}

TEST_F(TargetConditionsTest, ChangedCheckComparesDamageables) {
    FakePlayer* me = Player("me", glm::vec3(0), 1);
    auto* target = Add<CombatTargetContainer>("Target", me->gameObject());
    auto* check = Add<CombatCheckDamageableTargetChangedExecution>("Check", me->gameObject(), 1);
    check->targetGetter = target;
    auto* changed = Add<Counter>("Changed", me->gameObject(), 2);
    auto* gone = Add<Counter>("Gone", me->gameObject(), 3);
    check->onTargetChanged.Add(changed);
    check->onTargetNull.Add(gone);
    me->Initialize();
    FakePlayer* a = Player("a", glm::vec3(1), 2);
    FakePlayer* b = Player("b", glm::vec3(2), 2);
    auto* aliasOfA = Make("Alias")->AddComponent<Alias>();
    aliasOfA->of = a;
    std::vector<int> seen;
    // The alias follows its own original, so that step must not count as a change. The second b
    // comes after null and counts again, because the null step replaced the remembered damageable.
    for (Quillory::Match::ITargetable* t : std::vector<Quillory::Match::ITargetable*>{a, aliasOfA, b, nullptr, b}) {
        target->Store(t);
        check->Execute(nullptr, nullptr);
        // Packs both counters into one number, changes in the tens and nulls in the units: 21
        // means two changes and one null.
        seen.push_back(changed->runs * 10 + gone->runs);
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 10, 20, 21, 31}));
}

TEST_F(TargetConditionsTest, HasDamageableComparesTheOutcomeWithTheValue) {
    struct Case {
        bool target;
        bool filterPasses;
        int32_t value;
        bool success;
    };
    int i = 0;
    // Without a target the condition fails for value 0 as well as for 1, so a missing target is
    // not the same as a rejected one. With a target, the filter's verdict read as 1 or 0 has to
    // equal the value: a rejected target with value 0 succeeds.
    for (const Case& c : std::vector<Case>{{false, true, 0, false},
                                           {false, true, 1, false},
                                           {true, true, 1, true},
                                           {true, false, 1, false},
                                           {true, false, 0, true},
                                           {true, true, 0, false}}) {
        ++i;
        // The running number keeps names unique and places the players 100 units apart, since
        // actors from earlier cases stay in the world.
        FakePlayer* me = Player("me" + std::to_string(i), glm::vec3(100.0f * i), 1);
        auto* aim = Add<CombatDamageableContainer>("Aim", me->gameObject());
        auto* filter = Add<CombatDamageableTypeFilter>("Filter", me->gameObject());
        filter->player = c.filterPasses;
        auto* cond = Add<CombatConditionHasDamagable>("Has", me->gameObject(), 1);
        cond->damageableGetter = aim;
        cond->_combatDamageableTypeFilter = filter;
        cond->combatConditionInfoInteger.value = c.value;
        auto* yes = Add<Counter>("Yes", me->gameObject(), 2);
        auto* no = Add<Counter>("No", me->gameObject(), 3);
        cond->combatConditionInfoInteger.combatEventExecution.Add(yes);
        cond->combatConditionInfoInteger.loseConditionEventExecution.Add(no);
        me->Initialize();
        // When the case has no target the container is left as it was created, with nothing
        // stored.
        if (c.target) aim->Store(Player("enemy" + std::to_string(i), glm::vec3(-100.0f * i), 2));
        cond->Execute(nullptr, nullptr);
        EXPECT_EQ(yes->runs, c.success ? 1 : 0) << i;
        EXPECT_EQ(no->runs, c.success ? 0 : 1) << i;
    }
}

TEST_F(TargetConditionsTest, FacingAngleIsInclusiveUpToTheValue) {
    // The cases lie 0.1 degrees to either side of the limit of 30, plus straight ahead and far
    // behind.
    for (auto [degrees, success] :
         std::vector<std::pair<float, bool>>{{29.9f, true}, {30.1f, false}, {0, true}, {150, false}}) {
        FakePlayer* me = Player("me", glm::vec3(0), 1);
        const float r = glm::radians(degrees);
        auto* point = Add<CombatTransformPointInstanceGetter>("Point", me->gameObject());
        // Puts the point 10 units away, turned from the +z axis towards +x. At 0 degrees it is (0,
        // 0, 10), straight ahead of the unrotated player; at 150 it is about (5, 0, -8.7), behind.
        point->transformPoint = Make("T", glm::vec3(std::sin(r) * 10, 0, std::cos(r) * 10))->transform();
        auto* cond = Add<CombatConditionLookToTarget>("Look", me->gameObject(), 1);
        cond->me = me->transform();
        cond->target = point;
        cond->combatConditionInfoInteger.value = 30;
        auto* yes = Add<Counter>("Yes", me->gameObject(), 2);
        cond->combatConditionInfoInteger.combatEventExecution.Add(yes);
        me->Initialize();
        cond->Execute(nullptr, nullptr);
        EXPECT_EQ(yes->runs, success ? 1 : 0) << degrees;
    }
}

TEST_F(TargetConditionsTest, DoorBetweenTwoPointsAndItsMemory) {
    auto* first = Make("A")->AddComponent<CombatTransformPointInWorldGetter>();
    auto* second = Make("B")->AddComponent<CombatTransformPointInWorldGetter>();
    second->point = glm::vec3(10, 0, 0);
    auto* cond = Make("Cond")->AddComponent<CombatConditionDoorBetweenTwoPoints>();
    cond->_firstTransform = first;
    cond->_secondTransform = second;
    cond->timeToKeep = 2;
    // Placed on the line towards B at x = 10, so whether it blocks depends only on its closed
    // state.
    auto* door = Make("Door", glm::vec3(1, 0, 0))->transform();
    EXPECT_FALSE(cond->Check()) << "an open door stands in no one's way";
    Quillory::Match::ClosedSceneDoors::SetClosed(*door, true);
    EXPECT_TRUE(cond->Check());
    // The modifier inverts the reported answer: the same closed door now gives false.
    cond->notModificator = ConditionModificator::Not;
    EXPECT_FALSE(cond->Check());
    cond->notModificator = ConditionModificator::Straight;
    door->transform()->SetPosition(glm::vec3(21, 0, 0));  // 11 from B
    tw.Step(60);                                          // one second later: still remembered
    EXPECT_TRUE(cond->Check());
    // With this flag off a remembered door is no longer reported, yet result keeps the remembered
    // state. The two can differ, so they are checked separately.
    cond->keepReportsDoor = false;
    EXPECT_FALSE(cond->Check());
    EXPECT_TRUE(cond->result);
    cond->keepReportsDoor = true;
    // 60 + 70 frames are about 2.17 seconds since the door was last found, past the 2 seconds of
    // timeToKeep. The checks made in between did not renew the memory, or it would still hold
    // after these 70 frames.
    tw.Step(70);
    EXPECT_FALSE(cond->Check());
    EXPECT_FALSE(cond->result);
}

TEST_F(TargetConditionsTest, OutOfZoneCheckTellsTheZoneBothWays) {
    FakePlayer* me = Player("me", glm::vec3(0), 1);
    auto* check = Add<CombatCheckOutOfZoneExecution>("Zone", me->gameObject(), 1);
    auto* in = Add<Counter>("In", me->gameObject(), 2);
    auto* out = Add<Counter>("Out", me->gameObject(), 3);
    check->OnInZone.Add(in);
    check->OnOutZone.Add(out);
    me->Initialize();
    // The zone is created after the player's Initialize and never handed to the check, which
    // therefore has to find it when it executes.
    auto* zone = Make("Zone")->AddComponent<Quillory::Match::BattleRoyaleZone>();
    zone->transform()->SetLocalScale(glm::vec3(10));  // radius 5
    me->transform()->SetPosition(glm::vec3(6, 0, 0));
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(out->runs, 1);
    // The check does more than raise events: it also registers the player with the zone under the
    // player's id, and the later run from x = 4, inside the radius, takes that back.
    EXPECT_TRUE(zone->IsDamaging("me"));
    me->transform()->SetPosition(glm::vec3(4, 0, 0));
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(in->runs, 1);
    EXPECT_FALSE(zone->IsDamaging("me")) << "back inside stops the zone's damage";
}

}  // namespace
