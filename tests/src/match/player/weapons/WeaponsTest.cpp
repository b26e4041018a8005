#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "combat/ICombatPlayerEntity.h"
#include "match/player/network/BulletEvents.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BoxDamageWeapon.h"
#include "match/player/weapons/IWeaponOwner.h"
#include "match/player/weapons/MultiShotgunWeapon.h"
#include "match/player/weapons/RadiusDamageWeapon.h"
#include "match/player/weapons/RangeDamageWeapon.h"
#include "match/player/weapons/ShotgunWeapon.h"
#include "match/player/weapons/SingleShotWeapon.h"
#include "match/player/weapons/TargetShotgunWeapon.h"
#include "match/player/weapons/WeaponComponentBoxCastRangeTargets.h"
#include "match/player/weapons/WeaponComponentColliderRangeTargets.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "support/TestWorld.h"
#include "support/StubPlayerEntity.h"

using namespace Quillory::Match;
using CombatConstructionSystem::DamageParams;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// A target that records the damage it takes.
struct Target : Engine::Behaviour, IDamageable, ITargetable {
    std::string id = "t";
    int32_t team = 2;
    std::vector<float> damage;
    bool lastOwnerOnly = false;
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    // A null dealer may not damage the target. With the default team 2, the player owner (team 1)
    // may hit it and the mob (team 2) may not; tests change the team field to swap those roles.
    bool IsCanBeDamaged(IDamageDealer* d) const override { return d && d->CurrentTeam() != team; }
    // Only records: nothing is subtracted and IsKilled stays false, so one target can take several
    // hits and a test can count them. Null params are recorded as not owner-only.
    void ApplyDamage(float a, IDamageDealer*, const DamageParams* p) override {
        damage.push_back(a);
        lastOwnerOnly = p && p->ownerOnly;
    }
    IDamageable* Damageable() const override { return const_cast<Target*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
};

// The kit's view of a player, for the classes below that stand for players.
struct PlayerLike : Testing::StubPlayerEntity {
    virtual int32_t Team() const = 0;
    // Routes the player view's team through Team(), so each class below has one place that answers
    // it.
    int32_t PlayerTeam() const override { return Team(); }
    std::string PlayerId() const override { return "player"; }
};

// A target that is a player.
struct PlayerTarget : Target, PlayerLike {
    // Reads the same field as IsCanBeDamaged, so a test that sets team changes both views of this
    // target together.
    int32_t Team() const override { return team; }
};

// A non-player shooter (a mob).
struct MobOwner : Engine::Behaviour, IDamageDealer {
    std::string idDealer() const override { return "mob"; }
    // Equals the default team of Target, so this shooter may not hurt a target until the target's
    // team is changed.
    int32_t CurrentTeam() const override { return 2; }
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return transform(); }
};

// A player-like owner: registers weapons from 0, may let an ability take the attack.
struct Owner : Engine::Behaviour, IDamageDealer, IDamageable, IWeaponOwner, PlayerLike {
    int32_t Team() const override { return 1; }
    // Starts at -1 because RegisterWeapon increments before it returns: the first weapon gets 0,
    // the second 1.
    int32_t nextId = -1;
    bool abilityTakes = false;
    // False makes the owner a copy of a player who is controlled on another client; the bullet
    // tests use it to see who decides a hit.
    bool mine = true;
    std::string idDealer() const override { return "owner"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    IDamageable* Damageable() const override { return const_cast<Owner*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "owner"; }
    int32_t RegisterWeapon(BaseWeapon&) override { return ++nextId; }
    bool IsLocalPlayer() const override { return true; }
    bool TryUseAbilityOnTarget(ITargetable*) override { return abilityTakes; }
};

// Holds the world, the owner and the recorded shots. The test framework builds a new fixture for
// each test, so weapon numbers and shots do not carry over from one test to the next.
class WeaponsTest : public ::testing::Test {
  protected:
    // The registry must exist before a test calls InGameTargets::Of, and the owner before
    // MakeWeapon, which parents the weapon to it.
    void SetUp() override {
        w().CreateGameObject("Targets")->AddComponent<InGameTargets>();
        owner = w().CreateGameObject("Owner")->AddComponent<Owner>();
    }
    Engine::World& w() { return tw.world(); }
    // Builds a weapon under the owner with its own muzzle. The muzzle is set before Setup runs,
    // and for weapons that shoot, each bullet is recorded in shots in firing order.
    template <class W>
    W* MakeWeapon() {
        Engine::GameObject* go = w().CreateGameObject("Weapon", owner->transform());
        Engine::GameObject* muzzle = w().CreateGameObject("Muzzle", go->transform());
        // The owner stands at the origin, so shots start at (0, 1, 0.6). The expected z of 10.6 in
        // later tests is this 0.6 plus a flight of 10.
        muzzle->transform()->SetLocalPosition({0, 1, 0.6f});
        W* weapon = go->AddComponent<W>();
        weapon->shootPoint = muzzle->transform();
        // The expected values below depend on these numbers: a bullet deals 10 damage and flies 10
        // units.
        weapon->Setup(
            owner, [] { return 10.0f; }, [] { return 20.0f; }, [] { return 10.0f; });
        // Decided at compile time, so a weapon type that does not derive from BaseShootWeapon
        // needs no ShotFired event to be built here.
        if constexpr (std::is_base_of_v<BaseShootWeapon, W>) {
            weapon->ShotFired.Add([this](int32_t, BaseBullet* b, glm::vec3 s, glm::vec3 a, ITargetable*) {
                shots.push_back({b, s, a});
            }).Detach();
        }
        return weapon;
    }
    // Without a body the target has no collider, so bullets cannot meet it. Such a target suits
    // tests of aim, of point-blank hits and of weapons that pick their targets from the registry.
    template <class T = Target>
    T* MakeTarget(glm::vec3 at, bool withBody = false) {
        auto* t = w().CreateGameObject("Target")->AddComponent<T>();
        t->transform()->SetPosition(at);
        if (withBody) {
            auto* body = t->gameObject()->template AddComponent<Engine::BoxCollider>();
            // Centred on a target at y 0, the box reaches from y -2 to 2, so a bullet leaving the
            // muzzle at height 1 meets it.
            body->SetSize({1, 4, 1});
            InGameTargets::Of(w())->RegisterDamageable(*body, *t);
        }
        return t;
    }
    struct Shot {
        // A handle: an ended bullet may fly again for its weapon.
        Engine::Ref<BaseBullet> bullet;
        glm::vec3 start, aim;
    };
    // Declared before shots, so on destruction the bullet handles go first and the world they
    // refer to goes after them.
    Testing::TestWorld tw;
    Owner* owner = nullptr;
    std::vector<Shot> shots;
};

TEST_F(WeaponsTest, PlayerWeaponsAreNumberedFromZero) {
    EXPECT_EQ(MakeWeapon<ShotgunWeapon>()->WeaponId(), 0);
    EXPECT_EQ(MakeWeapon<SingleShotWeapon>()->WeaponId(), 1);
}

// Each case reads the muzzle's local position after an attack. At (0, 1, 0) the forward offset of
// 0.6 is gone, so the bullet starts inside the owner and cannot begin beyond a wall or a near
// target.
TEST_F(WeaponsTest, ShootPointStartsInsideTheOwnerBehindAWallOrForANearTarget) {
    auto* gun = MakeWeapon<SingleShotWeapon>();
    struct Case {
        const char* what;
        glm::vec3 target;
        bool wall;
        glm::vec3 start;
    } cases[] = {{"far target", {0, 0, 5}, false, {0, 1, 0.6f}},
                 {"target nearer than the muzzle", {0.5f, 0, 0}, false, {0, 1, 0}},
                 {"wall before the muzzle", {0, 0, 5}, true, {0, 1, 0}}};
    for (const auto& c : cases) {
        Engine::GameObject* wall = nullptr;
        if (c.wall) {
            wall = w().CreateGameObject("Wall");
            // The wall is 0.1 thick, so it fills z 0.25 to 0.35, between the owner at 0 and the
            // muzzle at 0.6.
            wall->transform()->SetPosition({0, 1, 0.3f});
            wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.1f});
        }
        Target* t = MakeTarget(c.target);
        gun->Attack(t);
        EXPECT_EQ(gun->shootPoint->localPosition(), c.start) << c.what;
        if (wall) w().Destroy(wall);
        w().Destroy(t->gameObject());
        tw.Step();
    }
}

// Below a distance of 1 no bullet is fired and the target takes the whole fan in one hit: 6
// bullets at 10 damage give one entry of 60. At exactly 1 the rule no longer applies and six
// bullets leave instead.
TEST_F(WeaponsTest, ShotgunPointBlankHitsOnceForTheWholeFan) {
    auto* gun = MakeWeapon<ShotgunWeapon>();
    struct Case {
        float distance;
        size_t bullets;
        std::vector<float> damage;
    } cases[] = {{0.9f, 0, {60}}, {1.0f, 6, {}}};
    for (const auto& c : cases) {
        shots.clear();
        Target* t = MakeTarget({c.distance, 0, 0});
        gun->Attack(t);
        EXPECT_EQ(shots.size(), c.bullets) << c.distance;
        // At distance 1 the list stays empty because the world is not stepped and the target has
        // no collider.
        EXPECT_EQ(t->damage, c.damage) << c.distance;
        w().Destroy(t->gameObject());
    }
}

TEST_F(WeaponsTest, ShotgunFanSitsSidewaysAtTheRangeAndIsNotCentred) {
    auto* gun = MakeWeapon<ShotgunWeapon>();
    gun->Attack(MakeTarget({0, 0, 5}));
    ASSERT_EQ(shots.size(), 6u);
    // The fan starts at -2.5 and moves by 5 / 6 = 0.8333 for each bullet. The step divides by the
    // bullet count, not by the gaps between bullets, so the last lands at 1.6667 and not at +2.5.
    const float expected[] = {-2.5f, -1.6667f, -0.8333f, 0, 0.8333f, 1.6667f};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(shots[i].aim.x, expected[i], 1e-3) << i;
        EXPECT_NEAR(shots[i].aim.z, 10.6f, 1e-4) << i;
        EXPECT_EQ(shots[i].bullet->Weapon(), gun);
        EXPECT_FLOAT_EQ(shots[i].bullet->Damage(), 10);
    }
    // Custom start and step replace the defaults.
    shots.clear();
    // With start -1, step 0.5 and three bullets the aims are -1, -0.5 and 0. The checks read the
    // first and the last.
    gun->customStartDegree = -1;
    gun->customOffest = 0.5f;
    gun->shotgunBulletCount = 3;
    gun->Attack(MakeTarget({0, 0, 5}));
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots[0].aim.x, -1, 1e-4);
    EXPECT_NEAR(shots[2].aim.x, 0, 1e-4);
}

// A given aim position is used exactly as passed, even with a prediction multiplier set. Without
// one the weapon aims at the target, and since this target stands still the lead adds nothing.
TEST_F(WeaponsTest, SingleShotAtAnAimPositionHasNoLead) {
    auto* gun = MakeWeapon<SingleShotWeapon>();
    gun->predictionMultiplier = 3;
    Target* t = MakeTarget({0, 0, 5});
    gun->Attack(t, glm::vec3(2, 0, 7));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].aim, glm::vec3(2, 0, 7));
    shots.clear();
    gun->Attack(t);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].aim, glm::vec3(0, 0, 5));
}

TEST_F(WeaponsTest, MultiShotgunRotatesBulletKindsWithTheShotCount) {
    auto* gun = MakeWeapon<MultiShotgunWeapon>();
    std::vector<int> kinds;
    // Makes one bullet factory per kind. Each call notes its kind before creating the bullet, so
    // kinds lists the order in which the weapon asked for them.
    auto dealer = [this, &kinds](int kind) {
        return [this, &kinds, kind]() -> BaseBullet* {
            kinds.push_back(kind);
            return w().CreateGameObject("Bullet")->AddComponent<BaseBullet>();
        };
    };
    gun->bullets = {dealer(0), dealer(1)};
    gun->changeBulletAfterValue = 3;
    Target* t = MakeTarget({0, 0, 5});
    gun->Attack(t);
    // Bullet i takes kind (i / 3) % 2 in whole numbers: bullets 0 to 2 are kind 0, 3 to 5 kind 1,
    // and 6 starts again at kind 0. One attack fires twelve.
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}));
    kinds.clear();
    gun->Attack(t);
    EXPECT_EQ(kinds.front(), 0);
}

TEST_F(WeaponsTest, BoxWeaponHitsInsideTheUnturnedRectangleEdgesIncluded) {
    auto* box = MakeWeapon<BoxDamageWeapon>();
    // The sizes act as reaches from the owner, not as full widths: a target at x 2, z 1 is hit and
    // one at x 2.1 is not.
    box->raycastBoxSize = {2, 1, 1};
    // The turn is what tells the two readings apart. If the rectangle turned with the owner, its
    // long side would lie along z, and the target at (2, 0, 1) would fall outside.
    owner->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Target* edge = MakeTarget({2, 0, 1});
    Target* outside = MakeTarget({2.1f, 0, 0});
    // Well inside the rectangle, so only its team can spare it.
    Target* ally = MakeTarget({0, 0, 0.5f});
    ally->team = 1;
    auto* targets = InGameTargets::Of(w());
    for (Target* t : {edge, outside, ally}) targets->AddTargetable(*t);
    box->Attack(edge);
    EXPECT_EQ(edge->damage, std::vector<float>{10});
    EXPECT_TRUE(outside->damage.empty());
    EXPECT_TRUE(ally->damage.empty());
}

// When the owner's ability accepts the target, the weapon neither fires nor applies its
// point-blank hit, but listeners of Attacked still hear of it. Both a near and a far target are
// tried, since they would otherwise take different paths.
TEST_F(WeaponsTest, AnAbilityTakingTheAttackOverStillRaisesAttacked) {
    auto* gun = MakeWeapon<ShotgunWeapon>();
    owner->abilityTakes = true;
    int attacked = 0;
    gun->Attacked.Add([&](ITargetable*) { ++attacked; }).Detach();
    Target* near = MakeTarget({0.5f, 0, 0});
    gun->Attack(near);
    gun->Attack(MakeTarget({0, 0, 5}));
    EXPECT_EQ(attacked, 2);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(near->damage.empty());
}

TEST_F(WeaponsTest, BulletFliesItsRangeAndDamagesTheFirstDamageableItMeets) {
    auto* gun = MakeWeapon<SingleShotWeapon>();
    Target* t = MakeTarget({0, 0, 6});
    auto* body = t->gameObject()->AddComponent<Engine::BoxCollider>();
    body->SetSize({1, 4, 1});
    InGameTargets::Of(w())->RegisterDamageable(*body, *t);
    gun->Attack(t);
    ASSERT_EQ(shots.size(), 1u);
    Engine::Ref<BaseBullet> b = shots[0].bullet;
    // The 120 steps are an upper limit, two seconds at 60 steps a second. A bullet that never ends
    // fails the test here and does not hang it.
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    EXPECT_EQ(t->damage, std::vector<float>{10});
    // A shot that meets nothing ends at its range.
    shots.clear();
    // Aims away from the target's collider, so the flight can end only by running out of range.
    gun->Attack(t, glm::vec3(5, 0, -5));
    Engine::Ref<BaseBullet> miss = shots.at(0).bullet;
    ASSERT_TRUE(tw.StepUntil([&] { return !miss->IsFlying(); }, 120));
    EXPECT_NEAR(glm::distance(miss->transform()->position(), shots[0].start), 10.0f, 1e-3);
    EXPECT_EQ(t->damage.size(), 1u);
}

// Without a pool the weapon keeps its own bullets: one that ended flies again once it has faded as
// long as a pooled one would, so a long fight holds a handful of bullet objects, not one per shot.
TEST_F(WeaponsTest, AWeaponWithoutAPoolFliesItsOwnEndedBulletsAgainOnceFaded) {
    auto* gun = MakeWeapon<SingleShotWeapon>();
    Target* t = MakeTarget({0, 0, 6}, true);
    gun->Attack(t);
    Engine::Ref<BaseBullet> first = shots.at(0).bullet;
    ASSERT_TRUE(tw.StepUntil([&] { return !first->IsFlying(); }, 120));
    // Just ended: still fading, so the next shot is a new bullet.
    gun->Attack(t);
    Engine::Ref<BaseBullet> second = shots.at(1).bullet;
    ASSERT_TRUE(first && second);
    EXPECT_NE(second.Get(), first.Get());
    ASSERT_TRUE(tw.StepUntil([&] { return !second->IsFlying(); }, 120));
    // Counts the fade delay in steps at 60 a second, plus one to get past it. The second bullet
    // ended last, so once it has faded the first has too.
    tw.Step(int(BaseBullet::kReleaseDelay * 60) + 1);
    gun->Attack(t);
    gun->Attack(t);
    ASSERT_EQ(shots.size(), 4u);
    // Bullets come back in the order they ended. The fourth shot needs the other one, because the
    // first is already flying again.
    EXPECT_EQ(shots[2].bullet.Get(), first.Get());
    EXPECT_EQ(shots[3].bullet.Get(), second.Get());
    EXPECT_TRUE(first->IsFlying());
    EXPECT_EQ(first->Weapon(), gun);
    ASSERT_TRUE(tw.StepUntil([&] { return !first->IsFlying() && !second->IsFlying(); }, 120));
    // Each flight hits as a new bullet would.
    EXPECT_EQ(t->damage, std::vector<float>(4, 10.0f));
}

// A player's bullet flies through its teammates to the enemy behind; a mob's flies through the
// players it may not hurt.
TEST_F(WeaponsTest, BulletsPassThroughThePlayersTheirShooterMayNotHit) {
    auto* gun = MakeWeapon<SingleShotWeapon>();
    auto* mate = MakeTarget<PlayerTarget>({0, 0, 3}, true);
    mate->team = 1;
    auto* enemy = MakeTarget<PlayerTarget>({0, 0, 6}, true);
    gun->Attack(enemy);
    Engine::Ref<BaseBullet> b = shots.at(0).bullet;
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    EXPECT_TRUE(mate->damage.empty());
    EXPECT_EQ(enemy->damage, std::vector<float>{10});

    // Removed at once and not at the next step, so the teammate's body is out of the way of the
    // mob's bullet.
    w().DestroyImmediate(mate->gameObject());
    enemy->damage.clear();
    enemy->team = 2;  // the mob's own side: it may not hurt that player
    // Stands behind the player at z 8, within the flight of 10. It is not a player and its team
    // differs from the mob's, so the bullet must pass the player and end here.
    auto* crate = MakeTarget<Target>({0, 0, 8}, true);
    crate->team = 1;
    auto* mob = w().CreateGameObject("Mob")->AddComponent<MobOwner>();
    auto* bullet = w().CreateGameObject("MobBullet")->AddComponent<BaseBullet>();
    // Launched directly, with no weapon involved. Its damage of 5 differs from the weapons' 10, so
    // the crate's entry can come only from this bullet.
    bullet->Launch(5, 20, 10, {0, 1, 0}, {0, 1, 10}, mob, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !bullet->IsFlying(); }, 120));
    EXPECT_TRUE(enemy->damage.empty());
    EXPECT_EQ(crate->damage, std::vector<float>{5});
}

// The weapon is a child of the owner and goes with it, while the bullet is already on its way. It
// must still end by itself, and the target it was aimed at takes nothing.
TEST_F(WeaponsTest, ABulletWhoseShooterLeftFliesOnHarmlessly) {
    auto* gun = MakeWeapon<SingleShotWeapon>();
    Target* t = MakeTarget({0, 0, 6});
    auto* body = t->gameObject()->AddComponent<Engine::BoxCollider>();
    body->SetSize({1, 4, 1});
    InGameTargets::Of(w())->RegisterDamageable(*body, *t);
    gun->Attack(t);
    Engine::Ref<BaseBullet> b = shots.at(0).bullet;
    w().Destroy(owner->gameObject());
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    EXPECT_TRUE(t->damage.empty());
}

}  // namespace

namespace {

// All three targets lie within the radius of 5, so angle and line of sight decide who is hit. The
// crate is registered as a prop, not as a targetable, so it can be damaged only by standing in the
// way of a ray.
TEST_F(WeaponsTest, RadiusWeaponHitsWhatItsRayReachesAndBreaksAPropInTheWay) {
    auto* radius = MakeWeapon<RadiusDamageWeapon>();
    radius->AttackRadius = 5;
    auto* targets = InGameTargets::Of(w());
    auto addTarget = [&](glm::vec3 at, const char* layer) {
        Target* t = MakeTarget(at);
        t->gameObject()->SetLayer(Engine::LayerMask::NameToLayer(layer));
        auto* body = t->gameObject()->AddComponent<Engine::BoxCollider>();
        body->SetSize({1, 4, 1});
        targets->AddTargetable(*t);
        return t;
    };
    Target* inSight = addTarget({0, 0, 3}, "Player");
    // About 86 degrees off the forward axis, so it passes the angle limit of 100 and a ray goes
    // out to it. The target straight behind, at 180 degrees, fails that limit.
    Target* behindCrate = addTarget({3, 0, 0.2f}, "Player");
    Target* outOfAngle = addTarget({0, 0, -3}, "Player");
    Engine::GameObject* crate = w().CreateGameObject("Crate");
    crate->transform()->SetPosition({1.5f, 1, 0.2f});
    auto* crateBody = crate->AddComponent<Engine::BoxCollider>();
    // Spans x 1.25 to 1.75, across the line to the target at x 3 but clear of the line to the one
    // straight ahead.
    crateBody->SetSize({0.5f, 4, 2});
    Target* crateProp = crate->AddComponent<Target>();
    targets->RegisterProp(*crateBody, *crateProp);
    radius->angleDetectTarget = 100;
    int hits = 0;
    radius->HitEvent.Add([&](ITargetable*) { ++hits; }).Detach();
    radius->Attack(inSight);
    EXPECT_EQ(inSight->damage, std::vector<float>{10});
    EXPECT_TRUE(behindCrate->damage.empty());
    EXPECT_EQ(crateProp->damage, std::vector<float>{10});
    EXPECT_TRUE(outOfAngle->damage.empty());
    // Damage to the crate does not raise HitEvent; only the target in sight counts.
    EXPECT_EQ(hits, 1);
    // Attacking a target within 1 unit lets every target in radius be hit by the point-blank rule.
    Target* touching = addTarget({0.5f, 0, 0.5f}, "Default");
    // This target is about 0.71 away, under the limit of 1, so the crate and the angle no longer
    // protect the other two.
    radius->Attack(touching);
    EXPECT_EQ(behindCrate->damage, std::vector<float>{10});
    EXPECT_EQ(outOfAngle->damage, std::vector<float>{10});
}

// The aims are the positions of the end nodes, in list order, so the length of that list sets the
// number of bullets and the attacked target does not steer them.
TEST_F(WeaponsTest, TargetShotgunFiresOneBulletPerEndNodeInOrderEvenPointBlank) {
    auto* gun = MakeWeapon<TargetShotgunWeapon>();
    const glm::vec3 ends[] = {{3, 0, 4}, {-2, 0, 5}, {0, 0, 9}};
    for (glm::vec3 e : ends) {
        Engine::GameObject* node = w().CreateGameObject("End");
        node->transform()->SetPosition(e);
        gun->bulletsEndPosition.push_back(node->transform());
    }
    // A target inside 1 unit: this kind has no point-blank rule.
    Target* t = MakeTarget({0.5f, 0, 0});
    gun->Attack(t);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(shots[i].aim, ends[i]) << i;
    EXPECT_TRUE(t->damage.empty());
}

// The weapon damages what its range component gathers, not just the target passed to Attack. Every
// case's target is in the world at once, and a single attack has to sort them.
TEST_F(WeaponsTest, RangeWeaponDamagesEveryGatheredDamageableOnceEvenTeammates) {
    auto* gun = MakeWeapon<RangeDamageWeapon>();
    auto* box = gun->gameObject()->AddComponent<WeaponComponentBoxCastRangeTargets>();
    box->boxSize = {2, 2, 4};
    gun->rangeTargetsComponent = box;
    struct Case {
        glm::vec3 at;
        int32_t team;
        int colliders;
        size_t hits;
    } cases[] = {{{0, 0, 1.5f}, 2, 1, 1},  // ahead, an enemy
                 {{0.5f, 0, 1}, 1, 1, 1},  // ahead, a teammate: the gatherer decides, not the team
                 {{0, 0, 1}, 2, 2, 1},     // two colliders, still one hit
                 {{0, 0, -5}, 2, 1, 0},    // behind the swept box
                 {{4, 0, 1}, 2, 1, 0}};    // beside the box
    std::vector<Target*> made;
    for (const auto& c : cases) {
        Target* t = MakeTarget(c.at);
        t->team = c.team;
        for (int i = 0; i < c.colliders; ++i) {
            auto* body = t->gameObject()->AddComponent<Engine::BoxCollider>();
            body->SetSize({0.5f, 2, 0.5f});
            // Both colliders of the two-collider case lead to the same target, so the gathered
            // list has to merge them or that target would be hit twice.
            InGameTargets::Of(w())->RegisterDamageable(*body, *t);
        }
        made.push_back(t);
    }
    tw.Step();
    gun->Attack(made[0]);
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->damage.size(), cases[i].hits) << i;
}

// The gatherer counts colliders per target: two enters make 2, the first exit leaves 1 and the
// target stays listed, the second makes 0 and drops it. The trigger callbacks are called by hand,
// so no step is needed.
TEST_F(WeaponsTest, ColliderGathererKeepsATargetUntilItsLastColliderLeaves) {
    auto* gatherer = w().CreateGameObject("Range")->AddComponent<WeaponComponentColliderRangeTargets>();
    Target* t = MakeTarget({0, 0, 1});
    auto* a = t->gameObject()->AddComponent<Engine::BoxCollider>();
    auto* b = t->gameObject()->AddComponent<Engine::BoxCollider>();
    auto* stray = w().CreateGameObject("Stray")->AddComponent<Engine::BoxCollider>();
    InGameTargets::Of(w())->RegisterDamageable(*a, *t);
    InGameTargets::Of(w())->RegisterDamageable(*b, *t);
    using List = std::vector<IDamageable*>;
    gatherer->OnTriggerEnter(a);
    gatherer->OnTriggerEnter(b);
    gatherer->OnTriggerEnter(stray);  // not a damageable
    // Two of its colliders are inside, yet the target is listed once; the unregistered collider
    // adds nothing.
    EXPECT_EQ(gatherer->GetTargets(), List{t});
    gatherer->OnTriggerExit(a);
    EXPECT_EQ(gatherer->GetTargets(), List{t});
    gatherer->OnTriggerExit(b);
    EXPECT_TRUE(gatherer->GetTargets().empty());
    // A leave without an enter does not push the count below zero.
    gatherer->OnTriggerExit(a);
    gatherer->OnTriggerEnter(a);
    // Had the extra exit taken the count to -1, this enter would only bring it back to 0 and the
    // target would be missing.
    EXPECT_EQ(gatherer->GetTargets(), List{t});
    // A target that leaves the registry (destroyed) without a trigger exit is not handed out.
    InGameTargets::Of(w())->UnregisterDamageable(*a);
    InGameTargets::Of(w())->UnregisterDamageable(*b);
    // The last enter was never matched by an exit, so the count still holds the target. The list
    // has to check the registry as well.
    EXPECT_TRUE(gatherer->GetTargets().empty());
}

}  // namespace

namespace {

// A player's bullet is decided on the shooter's client only; elsewhere it flies through characters
// and stops on props. A mob's bullet (owner-only damage) leaves the decision to the damageable.
TEST_F(WeaponsTest, ABulletHitsWhereItsClientDecidesAndTheWorldHearsOfEveryHit) {
    struct Case {
        bool shooterMine, mobWeapon, prop;
        bool damaged, stoppedThere;
    };
    // In order: the shooter's own client damages; a copy passes through a character; a copy stops
    // at a prop without damaging it; a mob weapon's copy still applies damage, marked owner-only.
    const Case cases[] = {
        {true, false, false, true, true},
        {false, false, false, false, false},
        {false, false, true, false, true},
        {false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shooterMine << c.mobWeapon << c.prop);
        owner->mine = c.shooterMine;
        auto* gun = MakeWeapon<SingleShotWeapon>();
        gun->isMobWeapon = c.mobWeapon;
        Target* t = MakeTarget({0, 0, 5});
        IDamageable* hitThing = t;
        PropEntity* prop = nullptr;
        auto* body = t->gameObject()->AddComponent<Engine::BoxCollider>();
        body->SetSize({1, 4, 1});
        if (c.prop) {
            prop = w().CreateGameObject("Prop")->AddComponent<PropEntity>();
            prop->transform()->SetPosition({0, 0, 5});
            auto* propBody = prop->gameObject()->AddComponent<Engine::BoxCollider>();
            propBody->SetSize({1, 4, 1});
            InGameTargets::Of(w())->RegisterDamageable(*propBody, *prop);
            hitThing = prop;
            // Moves the character far beyond the bullet's reach, so the prop is the only thing it
            // can meet.
            t->transform()->SetPosition({0, 0, 30});
        }
        InGameTargets::Of(w())->RegisterDamageable(*body, *t);
        std::vector<IDamageable*> heard;
        auto& events = BulletEvents::Of(w());
        events.BulletHit.Add([&](Engine::Object*, IDamageable* d, const Engine::RaycastHit*) { heard.push_back(d); }).Detach();
        shots.clear();
        gun->Attack(t, glm::vec3(0, 0, 5));
        Engine::Ref<BaseBullet> b = shots.at(0).bullet;
        ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
        EXPECT_EQ(t->damage.size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            // The owner-only mark must reach the damageable, because with a mob weapon it is the
            // damageable that decides whether the damage counts.
            EXPECT_EQ(t->lastOwnerOnly, c.mobWeapon);
        }
        if (prop) {
            EXPECT_FALSE(prop->IsKilled()) << "a prop is not broken by a copy";
        }
        EXPECT_EQ(heard, c.stoppedThere ? std::vector<IDamageable*>{hitThing} : std::vector<IDamageable*>{});
        // A stopped bullet rests on the front face of the body, 5 - 0.5 = 4.5. One that flies
        // through ends at 0.6 + 10 = 10.6, which also shows that it flies level although the aim
        // point is lower than the muzzle.
        EXPECT_NEAR(b->transform()->position().z, c.stoppedThere ? 4.5f : 10.6f, 1e-3f);
        // The listener holds a reference to this round's heard list, so it has to go before the
        // next case begins.
        events.BulletHit.Clear();
        // Removed at once, so no body from this case stands in the path of the next bullet.
        for (Engine::Object* o : {static_cast<Engine::Object*>(gun->gameObject()), static_cast<Engine::Object*>(t->gameObject())})
            w().DestroyImmediate(o);
        if (prop) w().DestroyImmediate(prop->gameObject());
    }
}

TEST_F(WeaponsTest, StopOnHitEndsALiveBulletOnTheTargetAndEveryEndIsAnnouncedOnce) {
    owner->mine = false;  // a copy: the bullet flies through the target
    auto* gun = MakeWeapon<SingleShotWeapon>();
    // The network side's view of the weapon hears every bullet, until it lets go.
    int relayed = 0;
    auto& net = static_cast<INetworkWeapon&>(*gun);
    // Registered under a key made from the fixture; the removal further down must use the same key
    // to find this listener.
    net.AddShotFired(Engine::EventKey::Of(this), [&](int32_t, Engine::Object*, glm::vec3, glm::vec3, ITargetable*) {
        ++relayed;
    });
    Target* t = MakeTarget({3, 0, 8});
    std::vector<Engine::Object*> ended;
    BulletEvents::Of(w()).BulletEnded.Add([&](Engine::Object* b) { ended.push_back(b); }).Detach();
    gun->Attack(t, glm::vec3(0, 0, 8));
    Engine::Ref<BaseBullet> b = shots.at(0).bullet;
    tw.Step(2);
    ASSERT_TRUE(b->IsFlying());
    const float height = b->transform()->position().y;
    // The target stands at x 3, off the bullet's line, so the bullet has to be moved onto it. It
    // takes the target's x and z and keeps its own height. The second call must change nothing and
    // announce nothing.
    b->StopOnHit(t);
    b->StopOnHit(t);
    EXPECT_FALSE(b->IsFlying());
    EXPECT_TRUE(b->StoppedByRemoteHit());
    EXPECT_EQ(b->transform()->position(), glm::vec3(3, height, 8));
    EXPECT_TRUE(t->damage.empty());
    EXPECT_EQ(ended, std::vector<Engine::Object*>{b.Get()});

    // A bullet destroyed in flight ends too; one that already ended is not announced again.
    net.RemoveShotFired(Engine::EventKey::Of(this));
    gun->Attack(t, glm::vec3(0, 0, 8));
    Engine::Ref<BaseBullet> gone = shots.at(1).bullet;
    // The addresses are noted while both bullets exist. After the destruction they are only
    // compared, never followed.
    const std::vector<Engine::Object*> bothEnded{b.Get(), gone.Get()};
    w().DestroyImmediate(gone->gameObject());
    w().DestroyImmediate(b->gameObject());
    // Destroying the flying bullet adds the second entry; destroying the one that had already
    // ended adds none.
    EXPECT_EQ(ended, bothEnded);
    EXPECT_EQ(relayed, 1);

    // A hit reported on a target this client does not hold stops the bullet where it is.
    gun->Attack(t, glm::vec3(0, 0, 8));
    Engine::Ref<BaseBullet> lost = shots.at(2).bullet;
    tw.Step(1);
    const glm::vec3 at = lost->transform()->position();
    // With no target there is no position to move to, so the bullet ends at the point it has
    // reached.
    lost->StopOnHit(nullptr);
    EXPECT_FALSE(lost->IsFlying());
    EXPECT_EQ(lost->transform()->position(), at);
}

}  // namespace
