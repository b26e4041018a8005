/*
 * Runs a damage zone and a shooting drone against simple units and box colliders in a test world.
 * Units are registered with InGameTargets as dealers, targets and, when they have a collider,
 * damageables. For the zone, a test calls the trigger handlers itself, steps the clock and counts
 * the hits that the unit recorded. The drone takes its numbers from a parameter table and reports
 * its shots through replaced links. In both cases the owner's mine flag decides whether this
 * client acts at all, so tests switch it to play a remote owner.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/DamageZoneAbilityComponent.h"
#include "abilities/DamageZoneController.h"
#include "abilities/IDotReceiver.h"
#include "abilities/NearbyEnemyShootAbilityComponent.h"
#include "abilities/PlayerAbility.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using CombatConstructionSystem::DotType;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;
using Quillory::Match::InGameTargets;
using Quillory::Match::ITargetable;

namespace {

// A player as the zone and the drone see it: it deals and takes damage, takes dots, is aimed at.
class Unit : public Engine::Behaviour, public IDamageDealer, public IDamageable, public IDotReceiver, public ITargetable {
  public:
    std::string id = "p";
    bool mine = true;
    int32_t team = 1;
    // One entry per direct hit, so the size is the number of hits and each value its amount.
    std::vector<float> damage;
    // One entry per dot put on the unit, holding the time at which it came.
    std::vector<float> dotTimes;
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return team; }
    bool IsMine() const override { return mine; }
    // The unit is its own damageable; the cast is needed because a const method has to return a
    // mutable pointer.
    IDamageable* Damageable() const override { return const_cast<Unit*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    // The team alone decides, and a null dealer does no harm. Changing team in the middle of a
    // test therefore turns an enemy into a mate.
    bool IsCanBeDamaged(IDamageDealer* dealer) const override { return dealer && dealer->CurrentTeam() != team; }
    void ApplyDamage(float amount, IDamageDealer*, const CombatConstructionSystem::DamageParams*) override {
        damage.push_back(amount);
    }
    // Not recorded, so that the damage list counts direct hits only.
    void ApplyDotDamage(float, Render::Color, DotType, IDamageDealer*) override {}
    void ApplyDot(const Dot&, IDamageDealer*) override { dotTimes.push_back(Engine::Time::time()); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
};

class DamageZoneAndDroneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Made before any unit, since MakeUnit registers each one here.
        targets = tw.world().CreateGameObject("Targets")->AddComponent<InGameTargets>();
        // Serves parameters by index alone and answers false for an index not in the table,
        // leaving v as it was. The zone tests keep the table empty, while MakeDrone fills it.
        AbilityParameter::S().lookup = [this](const std::string&, int32_t index, float& v) {
            auto it = table.find(index);
            if (it == table.end()) return false;
            v = it->second;
            return true;
        };
    }
    // A unit with a box collider on its layer, registered as dealer, damageable and target.
    Unit* MakeUnit(const std::string& id, glm::vec3 at, int32_t team, bool withCollider = true) {
        auto* go = tw.world().CreateGameObject(id);
        go->transform()->SetPosition(at);
        go->SetLayer(Engine::LayerMask::NameToLayer("Player"));
        auto* u = go->AddComponent<Unit>();
        u->id = id;
        u->team = team;
        targets->RegisterDealer(*u);
        targets->AddTargetable(*u);
        // Without a collider the unit can still deal damage and be aimed at, but no ray can hit it
        // and it has nothing to enter a zone with. The drone's owner is made this way, which keeps
        // its box out of the drone's line of sight.
        if (!withCollider) return u;
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        targets->RegisterDamageable(*box, *u);
        // Lets a test pass the right collider to the trigger handlers when it knows only the unit.
        colliders[u] = box;
        return u;
    }
    // The tag decides whether the box counts as ground for a landing zone; the default does not.
    Engine::BoxCollider* Box(const std::string& name, glm::vec3 at, glm::vec3 size, const std::string& tag = "Untagged") {
        auto* go = tw.world().CreateGameObject(name);
        go->transform()->SetPosition(at);
        go->SetTag(tag);
        auto* b = go->AddComponent<Engine::BoxCollider>();
        b->SetSize(size);
        return b;
    }
    PlayerAbility* MakeAbility(Unit* owner) {
        auto* a = tw.world().CreateGameObject("Ability")->AddComponent<PlayerAbility>();
        a->abilityName = "Test";
        a->owner = owner;
        return a;
    }
    // Makes a zone at the origin for the dealer with the id "owner", so a unit of that name is
    // created first. It hits for 50 with a time-out of 1 s and carries one poison dot. The public
    // fields are filled before Setup starts the zone.
    DamageZoneController* MakeZone(float lifeTime, bool forceDots) {
        auto* z = tw.world().CreateGameObject("Zone")->AddComponent<DamageZoneController>();
        z->damage = 50;
        z->damageTimeOut = 1;
        z->applyDotsForceAfterEntered = forceDots;
        Dot d;
        d.type = DotType::Poison;
        d.timer = 1;
        d.timeBetweenDamage = 1;
        std::vector<Dot> dots{d};
        z->Setup({0, 0, 0}, "owner", -1, lifeTime, &dots);
        return z;
    }
    double Now() { return Engine::Time::time(); }

    Testing::TestWorld tw;
    InGameTargets* targets = nullptr;
    std::map<int32_t, float> table;
    std::map<Unit*, Engine::BoxCollider*> colliders;
};

// The zone hits on the network-time cadence, at entry only when it is older than the time-out,
// stops after its life time, adds its dots with the periodic hits (and at entry when forced).
TEST_F(DamageZoneAndDroneTest, TheZoneDamagesOnItsCadenceUntilItsLifeTimeAndAddsItsDots) {
    struct Case {
        const char* what;
        // Seconds from the zone's start to the entry. Zero also selects the shorter life time, 2.5
        // s instead of 3.2 s.
        float enterAfter;
        bool forceDots;
        size_t damages;
        size_t dotsAtEntry;
        size_t dots;
    };
    // In the young zone the hits fall at 1 s and 2 s, and the one at 3 s would come after the life
    // time of 2.5 s. In the older zone the entry at 1.5 s hits at once, the next hit follows at
    // 2.5 s, and 3.5 s is past 3.2 s. Each periodic hit brings one dot, and forcing adds one at
    // entry, which gives 2, 1 and 2 dots.
    const Case cases[] = {
        {"young zone: first hit when the time-out is reached", 0.0f, false, 2, 0, 2},
        {"older zone: hit at once, dots wait for the periodic hit", 1.5f, false, 2, 0, 1},
        {"older zone with forced dots: dots at entry too", 1.5f, true, 2, 1, 2},
    };
    Unit* owner = MakeUnit("owner", {0, 0, 20}, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new victim with empty lists. The earlier ones stay in the world but are
        // not entered into the new zone.
        Unit* victim = MakeUnit(std::string("victim") + c.what, {0, 0, 0}, 2);
        DamageZoneController* zone = MakeZone(c.enterAfter > 0 ? 3.2f : 2.5f, c.forceDots);
        // 1.5 s are 90 steps, which makes the zone older than its 1 s time-out before anyone
        // enters.
        tw.Step(static_cast<int>(c.enterAfter * 60));
        // The handler is called directly, so the entry falls at the chosen moment and does not
        // wait for the physics to notice the overlap.
        zone->OnTriggerEnter(colliders[victim]);
        EXPECT_EQ(victim->damage.size(), c.enterAfter > 0 ? 1u : 0u) << "at entry";
        EXPECT_EQ(victim->dotTimes.size(), c.dotsAtEntry);
        tw.Step(6 * 60);
        EXPECT_EQ(victim->damage.size(), c.damages) << "nothing after the life time, though still inside";
        EXPECT_EQ(victim->dotTimes.size(), c.dots);
        // A failed count above does not end the test, so the list may be empty here and must not
        // be indexed unchecked.
        if (!victim->damage.empty()) {
            EXPECT_FLOAT_EQ(victim->damage[0], 50);
        }
        // Switched off so that it takes no part in the cases that follow.
        zone->gameObject()->SetActive(false);
    }
    (void)owner;
}

TEST_F(DamageZoneAndDroneTest, OnlyTheOwnersClientCountsTargetsAndALeavingTargetIsForgotten) {
    Unit* owner = MakeUnit("owner", {0, 0, 20}, 1);
    Unit* victim = MakeUnit("victim", {0, 0, 0}, 2);
    Unit* mate = MakeUnit("mate", {1, 0, 0}, 1);
    DamageZoneController* zone = MakeZone(10, false);
    zone->OnTriggerEnter(colliders[mate]);
    zone->OnTriggerEnter(colliders[victim]);
    // 75 steps are 1.25 s, after the first hit at 1 s and before a second one at 2 s.
    tw.Step(75);
    EXPECT_EQ(victim->damage.size(), 1u);
    EXPECT_TRUE(mate->damage.empty()) << "the damage rules spare the owner's team";
    zone->OnTriggerExit(colliders[victim]);
    // Two more seconds would bring further hits if the exit had not removed the victim.
    tw.Step(120);
    EXPECT_EQ(victim->damage.size(), 1u) << "left the zone";

    // From here on the owner is played by another client, and the new zone has to ignore even the
    // entry.
    owner->mine = false;
    DamageZoneController* remote = MakeZone(10, false);
    remote->OnTriggerEnter(colliders[victim]);
    EXPECT_EQ(remote->TargetCount(), 0u);
    tw.Step(150);
    EXPECT_EQ(victim->damage.size(), 1u) << "a client that does not control the owner deals nothing";

    // A reused zone starts with nobody inside; a destroyed target is dropped, never touched.
    owner->mine = true;
    remote->Setup({0, 0, 0}, "owner", -1, 10);
    EXPECT_EQ(remote->TargetCount(), 0u);
    remote->OnTriggerEnter(colliders[victim]);
    // The zone still holds this victim when it is destroyed, and its next hit falls due within the
    // 90 steps, so a stale pointer would be used there. The test must not use victim after this
    // line either.
    tw.world().DestroyImmediate(victim->gameObject());
    tw.Step(90);
    EXPECT_EQ(remote->TargetCount(), 0u);
}

TEST_F(DamageZoneAndDroneTest, TheZoneLandsOnTheGroundUnderTheHit) {
    // Its centre is at -0.5 and its height is 1, so the top lies at y = 0, the height expected
    // below.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, "Ground");
    Engine::BoxCollider* wall = Box("Wall", {0, 1, 5}, {2, 2, 1});
    Engine::BoxCollider* ledge = Box("Ledge", {30, 5, 0}, {2, 1, 2});  // nothing tagged under it
    Engine::RaycastHit onWall;
    // The line meets the near face of the wall at z = 5 - 0.5 = 4.5. The landing point keeps that
    // z and drops from height 1 to the floor.
    ASSERT_TRUE(Engine::Physics::Linecast({0, 1, 0}, {0, 1, 10}, onWall));
    ASSERT_EQ(onWall.collider.Get(), wall);
    const auto under = DamageZoneAbilityComponent::GroundPoint(onWall.point, &onWall);
    ASSERT_TRUE(under.has_value());
    EXPECT_NEAR(under->y, 0, 1e-3) << "the floor below the wall hit";
    EXPECT_NEAR(under->z, onWall.point.z, 1e-3);

    Engine::RaycastHit onFloor;
    ASSERT_TRUE(Engine::Physics::Raycast({2, 3, 0}, {0, -1, 0}, onFloor, 10));
    // The floor has the tag itself, so its hit point comes back unchanged. The first argument is a
    // different point, which shows that the hit is what counts.
    EXPECT_EQ(DamageZoneAbilityComponent::GroundPoint({}, &onFloor), std::optional<glm::vec3>(onFloor.point));
    EXPECT_EQ(DamageZoneAbilityComponent::GroundPoint({7, 7, 7}, nullptr), std::optional<glm::vec3>(glm::vec3(7, 7, 7)))
        << "a hit without a collider is used as it is";

    Engine::RaycastHit onLedge;
    ASSERT_TRUE(Engine::Physics::Raycast({30, 9, 0}, {0, -1, 0}, onLedge, 10));
    ASSERT_EQ(onLedge.collider.Get(), ledge);
    // The floor ends at x = 10, so nothing tagged lies under the ledge at x = 30. The result is
    // then empty, and a caller has to check it before use.
    EXPECT_FALSE(DamageZoneAbilityComponent::GroundPoint(onLedge.point, &onLedge).has_value());
}

class DroneTest : public DamageZoneAndDroneTest {
  protected:
    // Parameters, table and links are all filled before BindAbility, because the binding reads
    // them: the squared range and the three weapon functions are ready once it returns.
    NearbyEnemyShootAbilityComponent* MakeDrone(Unit* owner) {
        ability = MakeAbility(owner);
        auto* go = ability->gameObject();
        drone = go->AddComponent<NearbyEnemyShootAbilityComponent>();
        auto* body = tw.world().CreateGameObject("Drone");
        body->transform()->SetParent(go->transform(), false);
        drone->dronObject = body;
        drone->dronObjectTransform = body->transform();
        drone->weapon = tw.world().CreateGameObject("DroneWeapon");
        drone->damageParameter.parameterIndex = 0;
        drone->shootSpeedParameter.parameterIndex = 1;
        drone->rangeParameter.parameterIndex = 2;
        table = {{0, 30}, {1, 0.5f}, {2, 8}};
        // Keeps the functions themselves and not their results, so a test can call them later and
        // see a changed value.
        drone->links.setupWeapon = [this](Engine::GameObject*, IDamageDealer*, std::function<float()> d,
                                          std::function<float()> s, std::function<float()> r) {
            damage = std::move(d);
            speed = std::move(s);
            range = std::move(r);
        };
        drone->links.fire = [this](Engine::GameObject*, ITargetable* t) { shots.push_back(t); };
        drone->links.aimPointHeight = [](Engine::GameObject*) { return 1.0f; };
        drone->links.ownerBulletSpeed = [this](IDamageDealer*) { return 10 * bulletBuff; };
        drone->links.isInvisible = [this](ITargetable* t) { return t == invisible; };
        drone->BindAbility(ability, "Test");
        return drone;
    }
    PlayerAbility* ability = nullptr;
    NearbyEnemyShootAbilityComponent* drone = nullptr;
    std::function<float()> damage, speed, range;
    std::vector<ITargetable*> shots;
    float bulletBuff = 1;
    ITargetable* invisible = nullptr;
};

TEST_F(DroneTest, TheDroneShootsTheNearestEnemyItCanSeeOnItsInterval) {
    Unit* owner = MakeUnit("owner", {0, 0, 0}, 1, false);
    // Each of the other units fails one condition. The ghost at distance 1 and the hidden one at 3
    // are nearer than the visible one at 5, so picking by distance alone would choose wrongly.
    Unit* hidden = MakeUnit("hidden", {0, 0, 3}, 2);   // behind a wall
    Unit* ghost = MakeUnit("ghost", {-1, 0, 0}, 2);    // invisible, point-blank
    Unit* mate = MakeUnit("mate", {1, 0, 0}, 1);       // cannot be damaged by the owner
    Unit* visible = MakeUnit("visible", {5, 0, 0}, 2);
    Unit* far = MakeUnit("far", {0, 0, -9}, 2);        // out of range
    // The wall reaches from y = 0 to 2 at z = 1.5, between the drone and the hidden unit, and
    // leaves the way along x open.
    Box("Wall", {0, 1, 1.5f}, {2, 2, 0.2f});
    invisible = ghost;
    MakeDrone(owner);
    // The range is held squared, 8 * 8 = 64, to be compared with squared distances: 25 for the
    // visible unit lies inside, 81 for the far one outside.
    EXPECT_FLOAT_EQ(drone->RangeSqr, 64);
    EXPECT_FLOAT_EQ(damage(), 30);
    EXPECT_FLOAT_EQ(range(), 8);
    EXPECT_FALSE(drone->dronObject->activeSelf()) << "hidden until the ability activates";

    drone->Activate();
    EXPECT_TRUE(drone->dronObject->activeSelf());
    EXPECT_EQ(drone->CurrentTarget(), visible);
    ASSERT_EQ(shots.size(), 1u) << "the first shot as soon as a target is found";
    // 50 steps are about 0.83 s, enough for the shot after 0.5 s but not for the one after 1 s.
    tw.Step(50);
    EXPECT_EQ(shots.size(), 2u) << "then one every interval";
    // Saved so that it can be compared once the target is lost. The target lies along +x, so x
    // should be close to 1.
    const glm::vec3 facing = drone->dronObjectTransform->forward();
    EXPECT_NEAR(facing.x, 1, 0.05) << "turned towards the target";

    // The function asks for the speed when it is called, so 10 * 2 = 20 reaches a drone that is
    // already bound.
    bulletBuff = 2;
    EXPECT_FLOAT_EQ(speed(), 20) << "the owner's bullet-speed buff counts from the next shot";

    // Losing the target: no shot while none qualifies, the rotation is kept.
    visible->team = 1;
    // Gives the drone a second to search again and drop its target. The shots are counted only
    // afterwards, because one could still be fired before that.
    tw.Step(60);
    EXPECT_EQ(drone->CurrentTarget(), nullptr);
    const size_t fired = shots.size();
    tw.Step(60);
    EXPECT_EQ(shots.size(), fired);
    EXPECT_NEAR(drone->dronObjectTransform->forward().x, facing.x, 1e-3);
    (void)hidden;
    (void)mate;
    (void)far;

    drone->Deactivate();
    EXPECT_FALSE(drone->dronObject->activeSelf());
}

TEST_F(DroneTest, ARemoteOwnersDroneIsShownButNeitherAimsNorShoots) {
    Unit* owner = MakeUnit("owner", {0, 0, 0}, 1, false);
    MakeUnit("visible", {5, 0, 0}, 2);
    // Set before the drone is made, so both binding and activation meet a remote owner.
    owner->mine = false;
    MakeDrone(owner);
    drone->Activate();
    // An enemy stands in plain view at distance 5, within the range of 8, so ownership is what
    // keeps the drone from firing.
    tw.Step(60);
    EXPECT_TRUE(drone->dronObject->activeSelf());
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(drone->CurrentTarget(), nullptr);
}

}  // namespace
