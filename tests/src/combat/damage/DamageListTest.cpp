/*
 * Tests how damageables are gathered, filtered and iterated. Build makes a player unit with a
 * radius getter, an execution that walks the getter's list, a collector run for each item and a
 * counter run when the cycle ends. The collector reads the same getter that the execution walks,
 * so its record shows both which items passed and in what order. The last three tests call the
 * type filter, the streak check and the entity getter directly.
 */
#include "DamageFixture.h"
#include "combat/CombatDamageableEntity.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/damage/CombatDamagableEntityExecution.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/damage/CombatDamageableListExecution.h"
#include "combat/damage/CombatDamageableListInColliderGetter.h"
#include "combat/damage/CombatDamageableListInRadiusGetter.h"
#include "combat/damage/CombatDamageableTypeFilter.h"
#include "combat/damage/CombatEntityDamageableGetter.h"
#include "combat/damage/CombatSameDamageableCheckExecution.h"
#include "matchbase/PropEntity.h"
#include "platform/physics/BoxCollider.h"

using namespace DamageTesting;

namespace {

// Writes the id of the list's current item each time it runs.
class CollectItem : public CombatExecution {
public:
    // Must be set before the first run, as OnExecute uses it without a test.
    CombatDamageableListGetter* list = nullptr;
    std::vector<std::string> seen;

protected:
    void OnExecute() override {
        IDamageable* d = list->Get();
        // A null item is written as "none", so an empty step would still show up in the
        // comparison.
        seen.push_back(d ? d->DamagableId() : "none");
    }
};

class DamageListTest : public DamageTest {
protected:
    // Borrowed pointers to the player and to the components on its child objects.
    struct Rig {
        FakePlayer* me = nullptr;
        CombatDamageableListInRadiusGetter* radius = nullptr;
        CombatDamageableListExecution* each = nullptr;
        CollectItem* item = nullptr;
        Counter* end = nullptr;
    };
    // A negative maxTargets means no cap and 0 iterates nothing. Targets may be added after Build,
    // because the list is gathered when the execution runs.
    Rig Build(float r, int32_t maxTargets, glm::vec3 at = glm::vec3(0)) {
        Rig rig;
        rig.me = Player("me", at, 1);
        rig.radius = Add<CombatDamageableListInRadiusGetter>("List", rig.me->gameObject());
        rig.radius->radius = r;
        rig.radius->maxTargets = maxTargets;
        rig.each = Add<CombatDamageableListExecution>("Each", rig.me->gameObject(), 1);
        rig.each->damageableListGetter = rig.radius;
        rig.item = Add<CollectItem>("Item", rig.me->gameObject(), 2);
        rig.item->list = rig.radius;
        rig.end = Add<Counter>("End", rig.me->gameObject(), 3);
        rig.each->eachEventExecution.Add(rig.item);
        rig.each->endCycleExecution.Add(rig.end);
        // Comes last, when the child objects exist and their references and events are set.
        rig.me->Initialize();
        return rig;
    }
};

// Height is ignored: "high" is 30 up but only 4.9 away on the plane. "far" at 5.1 is dropped, and
// "edge" lies at sqrt(9 + 16) = 5, so the limit is inclusive.
TEST_F(DamageListTest, RadiusUsesHorizontalDistance) {
    Rig rig = Build(5, -1);
    Player("high", glm::vec3(4.9f, 30, 0), 2);
    Player("far", glm::vec3(0, 0, 5.1f), 2);
    Player("edge", glm::vec3(3, 0, 4), 2);  // exactly 5: kept
    rig.each->Execute(nullptr, nullptr);
    EXPECT_EQ(rig.item->seen, (std::vector<std::string>{"high", "edge"}));
}

// The distances are a 4, b 1, c 2 and d 3. A cap of 2 therefore keeps b and c, while no cap gives
// all four in the order they were added, not by distance.
TEST_F(DamageListTest, CapIteratesTheNearestAndCountIgnoresTheCap) {
    struct Case {
        int32_t cap;
        std::vector<std::string> seen;
        int32_t refresh;
    };
    // Players of earlier cases stay registered in the same world, so each case shifts by 1000,
    // well outside the radius of 10.
    float x = 0;
    for (const Case& c : std::vector<Case>{{2, {"b", "c"}, 2}, {-1, {"a", "b", "c", "d"}, 4}, {0, {}, 0}}) {
        // Each case stands far from the others.
        x += 1000;
        Rig rig = Build(10, c.cap, glm::vec3(x, 0, 0));
        Player("a", glm::vec3(x + 4, 0, 0), 2);
        Player("b", glm::vec3(x + 1, 0, 0), 2);
        Player("c", glm::vec3(x, 0, 2), 2);
        Player("d", glm::vec3(x + 3, 0, 0), 2);
        rig.each->Execute(nullptr, nullptr);
        EXPECT_EQ(rig.item->seen, c.seen) << c.cap;
        EXPECT_EQ(rig.end->runs, 1) << "the end event fires even with a cap of 0";
        // Starts at a value that is never expected, which shows that the call really wrote the
        // count.
        float count = -1;
        EXPECT_TRUE(rig.radius->GetCombatParameterValue("Count", count));
        // With a cap of 2 the count is still 4, the number found in the radius; only a cap of 0
        // brings it to 0.
        EXPECT_FLOAT_EQ(count, c.cap == 0 ? 0 : 4);
        // Refresh, in contrast, returns the number left after the cap.
        EXPECT_EQ(rig.radius->Refresh(), c.refresh);
    }
}

TEST_F(DamageListTest, TeammatesExclusionsAndTheDeadAreDropped) {
    Rig rig = Build(10, -1);
    Player("mate", glm::vec3(1, 0, 0), 1);
    FakePlayer* dead = Player("dead", glm::vec3(2, 0, 0), 2);
    // Zero health makes IsKilled true and IsCanBeDamaged false at once.
    dead->health = 0;
    FakePlayer* excluded = Player("excluded", glm::vec3(3, 0, 0), 2);
    Player("enemy", glm::vec3(4, 0, 0), 2);
    auto* except = Add<CombatDamageableContainer>("Except", rig.me->gameObject());
    except->Store(excluded);
    rig.radius->exceptedDamageables.emplace_back(except);
    rig.each->Execute(nullptr, nullptr);
    EXPECT_EQ(rig.item->seen, (std::vector<std::string>{"enemy"}));  // the own player is a teammate too
    // Turning this off brings back only the two refused for their team, "me" and "mate". The dead
    // and the excluded stay out, so those checks do not depend on this flag.
    rig.radius->filterCanBeDamaged = false;
    // The collector appends on each run, so the first result has to be cleared.
    rig.item->seen.clear();
    rig.each->Execute(nullptr, nullptr);
    EXPECT_EQ(rig.item->seen, (std::vector<std::string>{"me", "mate", "enemy"}));
}

TEST_F(DamageListTest, ALineOfSightBlockedByAWallDropsOnlyThatDamageable) {
    // The list stands at the origin, its unit's own collider out of the way.
    Rig rig = Build(10, -1, glm::vec3(0, 0, -9));
    // Moves only the list's object; the player and its collider stay at z = -9, off the rays that
    // run along the x axis.
    rig.radius->transform()->SetPosition(glm::vec3(0));
    Player("hidden", glm::vec3(5, 0, 0), 2);
    Player("seen", glm::vec3(-5, 0, 0), 2);
    Engine::GameObject* wall = Make("Wall", glm::vec3(2.5f, 0, 0));
    // The wall is 0.2 thick at x = 2.5, halfway to "hidden" at x = 5, while "seen" lies on the
    // other side of the origin.
    wall->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.2f, 20, 20));
    rig.radius->additionalRayCastChecking = true;
    rig.each->Execute(nullptr, nullptr);
    EXPECT_EQ(rig.item->seen, (std::vector<std::string>{"seen"}));

    // The sphere sweep applies the same ray.
    auto* sweep = Add<CombatDamageableListInColliderGetter>("Sweep", rig.me->gameObject());
    sweep->transform()->SetPosition(glm::vec3(0));
    sweep->radius = 6;
    sweep->additionalRayCastChecking = true;
    // Build has already called Initialize, before this component existed, so it is bound by hand.
    sweep->Bind(rig.me, nullptr);
    // Both enemies are 5 away, within the radius of 6, and the wall removes one. The own player is
    // 9 away and out of reach.
    ASSERT_EQ(sweep->Refresh(), 1);
    // No list execution walks this getter, so the test opens the iteration itself before reading
    // the item.
    sweep->SetIterating(true);
    EXPECT_EQ(sweep->Get()->DamagableId(), "seen");
}

TEST_F(DamageListTest, MobOnlyFilterLetsMobsAndKitPartsThrough) {
    FakePlayer* me = Player("me", glm::vec3(0), 1);
    auto* filter = Add<CombatDamageableTypeFilter>("Filter", me->gameObject());
    filter->mob = true;
    auto* part = Add<CombatDamagableEntityExecution>("Part", me->gameObject(), 4);
    me->Initialize();
    auto* prop = Make("Prop")->AddComponent<Quillory::Match::PropEntity>();
    struct Case {
        IDamageable* d;
        bool passes;
    };
    // With only mob set, the kit's own damageable part passes as well, although it is no mob;
    // players, props and null are refused.
    for (const Case& c : std::vector<Case>{{me, false},
                                           {Player("enemy", glm::vec3(1), 2), false},
                                           {prop, false},
                                           {Mob("mob", glm::vec3(2)), true},
                                           {part, true},
                                           {nullptr, false}}) {
        EXPECT_EQ(filter->Check(c.d), c.passes) << (c.d ? c.d->DamagableId() : "none");
    }
    // Null needs its own flag and is refused without it.
    filter->_null = true;
    filter->myPlayer = true;
    EXPECT_TRUE(filter->Check(nullptr));
    EXPECT_TRUE(filter->Check(me));
    // Takes precedence over myPlayer: the own player is on its own team and is refused again.
    filter->onlyEnemies = true;
    EXPECT_FALSE(filter->Check(me));
}

TEST_F(DamageListTest, SameDamageableStreak) {
    FakePlayer* me = Player("me", glm::vec3(0), 1);
    auto* aim = Add<CombatDamageableContainer>("Aim", me->gameObject());
    auto* check = Add<CombatSameDamageableCheckExecution>("Check", me->gameObject(), 1);
    check->damageableGetter = aim;
    auto* same = Add<Counter>("Same", me->gameObject(), 2);
    check->OnSameExecution.Add(same);
    me->Initialize();
    FakePlayer* a = Player("a", glm::vec3(1), 2);
    FakePlayer* b = Player("b", glm::vec3(2), 2);
    std::vector<int> sames;
    // The run counter is cumulative. The first a has no predecessor, the next two raise it to 2, b
    // breaks the streak, the a after b only starts a new one, and the last a gives 3.
    for (IDamageable* d : std::vector<IDamageable*>{a, a, a, b, a, a}) {
        aim->Store(d);
        check->Execute(nullptr, nullptr);
        sames.push_back(same->runs);
    }
    EXPECT_EQ(sames, (std::vector<int>{0, 1, 2, 2, 2, 3}));
}

TEST_F(DamageListTest, EntityGetterAnswersADamageableEntity) {
    FakePlayer* me = Player("me", glm::vec3(0), 1);
    auto* entity = Add<CombatDamageableEntity>("Shield", me->gameObject());
    auto* instance = Add<CombatEntityInstanceGetter>("Instance", me->gameObject());
    instance->entity = entity;
    auto* getter = Add<CombatEntityDamageableGetter>("Getter", me->gameObject());
    getter->entityGetter = instance;
    // Has no entityGetter, so Get returns null and logs the error. The count of 1 also shows that
    // the wired getter logged nothing.
    auto* bare = Add<CombatEntityDamageableGetter>("Bare", me->gameObject());
    me->Initialize();
    EXPECT_EQ(getter->Get(), entity);
    EXPECT_EQ(bare->Get(), nullptr);
    EXPECT_EQ(Errors("Missed reference to Entity or EntityGetter"), 1);
}

}  // namespace
