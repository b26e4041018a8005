#include <gtest/gtest.h>

#include <cmath>

#include "abilities/DotsController.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/projectiles/IBulletVisualSettings.h"
#include "combat/projectiles/ICombatShooterSources.h"
#include "match/player/network/BulletEvents.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/player/weapons/BulletComponentScaleDamageMuliplier.h"
#include "match/movers/TrajectoryObjectMover.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/CombatBulletEvents.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"
#include "support/StubPlayerEntity.h"

using namespace Quillory::Match;
using CombatConstructionSystem::DamageParams;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

struct Unit : Engine::Behaviour, IDamageable, ITargetable, IDamageDealer {
    std::string id = "u";
    int32_t team = 2;
    bool mine = true;
    std::vector<float> damage;
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    bool IsCanBeDamaged(IDamageDealer* d) const override { return d && d->CurrentTeam() != team; }
    void ApplyDamage(float a, IDamageDealer*, const DamageParams*) override { damage.push_back(a); }
    IDamageable* Damageable() const override { return const_cast<Unit*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return team; }
    bool IsMine() const override { return mine; }
};

class BulletTest : public ::testing::Test {
  protected:
    void SetUp() override {
        targets = w().CreateGameObject("Targets")->AddComponent<InGameTargets>();
        shooter = MakeUnit({0, 0, -50}, 1, "shooter");
    }
    Engine::World& w() { return tw.world(); }
    Unit* MakeUnit(glm::vec3 at, int32_t team, std::string id) {
        auto* u = w().CreateGameObject(id)->AddComponent<Unit>();
        u->id = std::move(id);
        u->team = team;
        u->transform()->SetPosition(at);
        targets->AddTargetable(*u);
        return u;
    }
    BaseBullet* MakeBullet() { return w().CreateGameObject("Bullet")->AddComponent<BaseBullet>(); }
    Testing::TestWorld tw;
    InGameTargets* targets = nullptr;
    Unit* shooter = nullptr;
};

// With share 0 a target at distance r takes damage × (1 − r² / R²) outside the full-damage core.
TEST_F(BulletTest, DamageByDistanceFallsOffOnSquaredDistances) {
    BaseBullet* b = MakeBullet();
    b->damageRadius = 4;
    b->internalDamageRadius = 1;
    struct Case {
        float share, distance, expected;
    } cases[] = {
        {0, 0.5f, 100}, {0, 2, 75}, {0, 4, 0}, {0, 4.5f, 0}, {0.5f, 2, 50}, {0.5f, 3, 0},
    };
    for (const auto& c : cases) {
        b->damagleMiltiplierInternalRadiusToRadius = c.share;
        EXPECT_NEAR(b->DamageByDistance(100, c.distance * c.distance), c.expected, 1e-3)
            << "share " << c.share << " at " << c.distance;
    }
}

// An area bullet that meets nothing still damages the enemies around its end, by distance, and
// spares the shooter's team; targets out of the radius take nothing.
TEST_F(BulletTest, AreaBulletEndingWithoutAHitDamagesEnemiesInRadiusByDistance) {
    Unit* near = MakeUnit({2, 5, 10}, 2, "near");  // height is ignored
    Unit* mate = MakeUnit({0, 0, 10}, 1, "mate");
    Unit* far = MakeUnit({4.5f, 0, 10}, 2, "far");
    Unit* core = MakeUnit({0.5f, 0, 10}, 2, "core");
    BaseBullet* b = MakeBullet();
    b->damageRadius = 4;
    b->internalDamageRadius = 1;
    int ended = 0;
    BulletEvents::Of(w()).BulletEnded.Add([&](Engine::Object*) { ++ended; }).Detach();
    b->Launch(100, 50, 10, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(near->damage.size(), 1u);
    EXPECT_NEAR(near->damage[0], 75, 1e-3);
    EXPECT_EQ(core->damage, std::vector<float>{100});
    EXPECT_TRUE(mate->damage.empty());
    EXPECT_TRUE(far->damage.empty());
}

// Only the client that controls the shooter deals a player's bullet damage.
TEST_F(BulletTest, AreaDamageIsDealtOnlyByTheShootersClient) {
    Unit* enemy = MakeUnit({0, 0, 10}, 2, "enemy");
    shooter->mine = false;
    BaseBullet* b = MakeBullet();
    b->damageRadius = 3;
    b->Launch(40, 50, 10, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    EXPECT_TRUE(enemy->damage.empty());
}

// The bullet's damages over time go once to each damaged target of the shot.
TEST_F(BulletTest, DotsAreGivenOnceToEachDamagedTarget) {
    Unit* a = MakeUnit({1, 0, 10}, 2, "a");
    Unit* c = MakeUnit({-1, 0, 10}, 2, "c");
    BaseBullet* b = MakeBullet();
    b->damageRadius = 3;
    b->Dots() = Quillory::Abilities::DotsController::ReadDots(Engine::Json::parse(R"([{"type": 2, "timer": 3, "damage": 5, "timeBetweenDamage": 1}])"), "BaseBullet");
    ASSERT_EQ(b->Dots().size(), 1u);
    b->Launch(40, 50, 10, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    tw.Step();
    auto dots = Quillory::Abilities::DotsController::Of(w());
    using CombatConstructionSystem::DotType;
    EXPECT_GT(dots.Remaining(a, DotType::Poison), 0.0f);
    EXPECT_GT(dots.Remaining(c, DotType::Poison), 0.0f);
    EXPECT_TRUE(Quillory::Abilities::DotsController::ReadDots(Engine::Json::parse(R"({"type": 2})"), "BaseBullet").empty());
}

// On its mover the bullet flies through its shooter's own body and hits the enemy behind once.
TEST_F(BulletTest, ABulletOnItsMoverDamagesTheFirstEnemyBodyOnce) {
    auto body = [&](Unit* u) {
        auto* c = u->gameObject()->AddComponent<Engine::BoxCollider>();
        c->SetSize({1, 4, 1});
        targets->RegisterDamageable(*c, *u);
    };
    shooter->transform()->SetPosition({0, 0, 3});
    body(shooter);
    Unit* enemy = MakeUnit({0, 0, 6}, 2, "enemy");
    body(enemy);
    BaseBullet* b = MakeBullet();
    auto* mover = b->gameObject()->AddComponent<TrajectoryObjectMover>();
    mover->listHitLayerMask = {"Default"};
    mover->Awake();
    b->MadeExtras().objectMover = mover;
    int hits = 0;
    b->Hit.Add([&](BaseBullet*, IDamageable*) { ++hits; }).Detach();
    b->Launch(10, 20, 10, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
    tw.Step(3);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(enemy->damage, std::vector<float>{10});
    EXPECT_TRUE(shooter->damage.empty());
    EXPECT_TRUE(mover->IsStopped());
    EXPECT_NEAR(b->transform()->position().z, 5.5f, 0.6f);
}

// A handler of any of the bullet's hit events that destroys the bullet at once ends the hit there:
// no later event is raised, the damage of a hit not yet dealt is not, and neither the bullet nor
// its mover reads the freed bullet afterwards (the sanitizer build tells).
TEST_F(BulletTest, AHitHandlerThatDestroysTheBulletAtOnceEndsTheHitThere) {
    using CombatConstructionSystem::CombatBulletEvents;
    using CombatConstructionSystem::CombatBulletHitInfo;
    enum Handler { WorldHit, AnyHit, OwnHit, AbilityHit, Count };
    for (int destroyer = WorldHit; destroyer < Count; ++destroyer) {
        SCOPED_TRACE(destroyer);
        const float lane = 10.0f * static_cast<float>(destroyer + 1);
        Unit* enemy = MakeUnit({lane, 0, 6}, 2, "enemy" + std::to_string(destroyer));
        auto* box = enemy->gameObject()->AddComponent<Engine::BoxCollider>();
        box->SetSize({1, 4, 1});
        targets->RegisterDamageable(*box, *enemy);
        BaseBullet* b = MakeBullet();
        auto* mover = b->gameObject()->AddComponent<TrajectoryObjectMover>();
        mover->listHitLayerMask = {"Default"};
        mover->Awake();
        b->MadeExtras().objectMover = mover;
        const Engine::Ref<BaseBullet> alive(b);
        // Each event gets the destroying handler (on its turn) and then a counting one, which reads
        // nothing of the bullet.
        int calls[Count] = {0, 0, 0, 0};
        auto handle = [&, b](int which) {
            if (which == destroyer) w().DestroyImmediate(b->gameObject());
        };
        auto& world = BulletEvents::Of(w()).BulletHit;
        auto& any = CombatBulletEvents::AnyBulletHit();
        auto& ability = CombatBulletEvents::BulletHit();
        const auto t0 = world.Add([&](Engine::Object*, IDamageable*, const Engine::RaycastHit*) { handle(WorldHit); });
        const auto t1 = world.Add([&](Engine::Object*, IDamageable*, const Engine::RaycastHit*) { ++calls[WorldHit]; });
        const auto t2 = any.Add([&](const CombatBulletHitInfo&) { handle(AnyHit); });
        const auto t3 = any.Add([&](const CombatBulletHitInfo&) { ++calls[AnyHit]; });
        b->Hit.Add([&](BaseBullet*, IDamageable*) { handle(OwnHit); }).Detach();
        b->Hit.Add([&](BaseBullet*, IDamageable*) { ++calls[OwnHit]; }).Detach();
        const auto t4 = ability.Add([&](const CombatBulletHitInfo&) { handle(AbilityHit); });
        const auto t5 = ability.Add([&](const CombatBulletHitInfo&) { ++calls[AbilityHit]; });
        b->Launch(10, 20, 10, {lane, 1, 0}, {lane, 1, 10}, shooter, false);
        ASSERT_TRUE(tw.StepUntil([&] { return !alive; }, 120));
        tw.Step(3);
        for (int which = WorldHit; which < Count; ++which) EXPECT_EQ(calls[which], which <= destroyer ? 1 : 0) << which;
        EXPECT_EQ(enemy->damage, destroyer > AnyHit ? std::vector<float>{10} : std::vector<float>{})
            << "the damage comes between the early events and the late ones";
        // t0 to t5 remove their handlers as the iteration ends.
    }
}

// A bullet that grew in flight hits harder by its mean scale, up to the configured maximum.
TEST_F(BulletTest, ScaleMultiplierFollowsTheMeanScaleWithinItsBounds) {
    struct Case {
        float scale, multiplier, minimum, maximum, expected;
    } cases[] = {
        {2, 1, 0, -1, 2}, {2, 1, 0, 1.5f, 1.5f}, {1.5f, 2, 0, -1, 2}, {0.25f, 1, 0.5f, -1, 0.5f},
    };
    for (const auto& c : cases) {
        BaseBullet* b = MakeBullet();
        auto* m = b->gameObject()->AddComponent<BulletComponentScaleDamageMuliplier>();
        m->damageMultiplier = c.multiplier;
        m->minDamageMultiplier = c.minimum;
        m->maxDamageMultiplier = c.maximum;
        b->transform()->SetLocalScale(glm::vec3(c.scale));
        EXPECT_NEAR(b->MultipliedDamage(10), 10 * c.expected, 1e-4) << "scale " << c.scale;
    }
}

// One of a bullet's two looks, recording what it was last told.
struct Look : Engine::Behaviour, CombatConstructionSystem::IBulletVisualSettings {
    bool active = false;
    void SetActive(bool a, bool) override { active = a; }
    bool IsActive() const override { return active; }
    void SetLengthScale(float) override {}
};

// A shooting player: in the local player's team or not.
struct Shooter : Unit, CombatConstructionSystem::ICombatShooterSources {
    bool localTeam = true;
    bool IsLocalTeam() const override { return localTeam; }
};

// Each launch shows the look of its own shooter's side, whoever launched the bullet before: the
// same shooter after its side changed, another shooter, a shooter that is no player, and a new
// shooter made after the last one was destroyed.
TEST_F(BulletTest, EachLaunchShowsTheLookOfItsShootersSide) {
    BaseBullet* b = MakeBullet();
    auto* enemyLook = w().CreateGameObject("EnemyLook")->AddComponent<Look>();
    auto* mateLook = w().CreateGameObject("MateLook")->AddComponent<Look>();
    b->MadeExtras().enemyVisualObject = enemyLook;
    b->MadeExtras().temmeateVisualObject = mateLook;
    const auto makeShooter = [&](bool localTeam) {
        auto* s = w().CreateGameObject("Shooter")->AddComponent<Shooter>();
        s->localTeam = localTeam;
        return s;
    };
    const auto launchBy = [&](IDamageDealer* owner) {
        b->Launch(10, 20, 10, {0, 1, 0}, {0, 1, 10}, owner, false);
        return std::pair{mateLook->active, enemyLook->active};
    };
    Shooter* mate = makeShooter(true);
    Shooter* enemy = makeShooter(false);
    EXPECT_EQ(launchBy(mate), std::pair(true, false));
    EXPECT_EQ(launchBy(mate), std::pair(true, false));
    mate->localTeam = false;
    EXPECT_EQ(launchBy(mate), std::pair(false, true));
    EXPECT_EQ(launchBy(enemy), std::pair(false, true));
    mate->localTeam = true;
    EXPECT_EQ(launchBy(mate), std::pair(true, false));
    // Not a player: enemies' look.
    EXPECT_EQ(launchBy(shooter), std::pair(false, true));
    EXPECT_EQ(launchBy(mate), std::pair(true, false));
    // Shooters of either side and units that are no player, each made after the last is gone.
    IDamageDealer* last = mate;
    for (int i = 0; i < 8; ++i) {
        w().Destroy(dynamic_cast<Engine::Component*>(last)->gameObject());
        tw.Step();
        const bool player = i % 3 != 2;
        if (player) {
            last = makeShooter(i % 2 == 0);
        } else {
            last = MakeUnit({0, 0, 0}, 1, "unit");
        }
        EXPECT_EQ(launchBy(last), std::pair(player && i % 2 == 0, !(player && i % 2 == 0))) << i;
        EXPECT_EQ(launchBy(enemy), std::pair(false, true)) << i;
    }
}

// A unit that is a player entity, for the rules that tell players apart.
struct PlayerUnit : Unit, Testing::StubPlayerEntity {
    int32_t PlayerTeam() const override { return team; }
    std::string PlayerId() const override { return id; }
};

// No client controls a turret: its bullet hurts a player on the client that controls that player
// and stops there on every client; a target that is no player takes nothing from it (each client
// would land the blow). A remote player's bullet still flies through characters.
TEST_F(BulletTest, ATurretsBulletHurtsAPlayerOnlyOnThatPlayersClientAndStopsOnItEverywhere) {
    auto body = [&](Unit* u) {
        auto* c = u->gameObject()->AddComponent<Engine::BoxCollider>();
        c->SetSize({1, 4, 1});
        targets->RegisterDamageable(*c, *u);
        return c;
    };
    auto makePlayer = [&](const std::string& id, int32_t team, bool mine, glm::vec3 at) {
        auto* p = w().CreateGameObject(id)->AddComponent<PlayerUnit>();
        p->id = id;
        p->team = team;
        p->mine = mine;
        p->transform()->SetPosition(at);
        targets->AddTargetable(*p);
        return p;
    };
    shooter->team = 10001;  // a trap's team
    shooter->mine = false;
    PlayerUnit* remoteShooter = makePlayer("remote", 1, false, {0, 0, -50});
    struct Row {
        const char* what;
        IDamageDealer* owner;
        bool targetIsPlayer, targetMine;
        bool damaged, stops;
    } rows[] = {
        {"turret at a player of this client", shooter, true, true, true, true},
        {"turret at a player of another client", shooter, true, false, false, true},
        {"turret at a unit that is no player", shooter, false, true, false, true},
        {"remote player at a player of this client", remoteShooter, true, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Unit* target = row.targetIsPlayer ? makePlayer("victim", 2, row.targetMine, {0, 0, 6})
                                          : MakeUnit({0, 0, 6}, 2, "victim");
        target->mine = row.targetMine;
        Engine::BoxCollider* collider = body(target);
        BaseBullet* b = MakeBullet();
        auto* mover = b->gameObject()->AddComponent<TrajectoryObjectMover>();
        mover->listHitLayerMask = {"Default"};
        mover->Awake();
        b->MadeExtras().objectMover = mover;
        b->Launch(12, 20, 10, {0, 1, 0}, {0, 1, 10}, row.owner, false);
        ASSERT_TRUE(tw.StepUntil([&] { return !b->IsFlying(); }, 120));
        EXPECT_EQ(target->damage, row.damaged ? std::vector<float>{12} : std::vector<float>{});
        if (row.stops) {
            EXPECT_NEAR(b->transform()->position().z, 5.5f, 0.6f);
        } else {
            EXPECT_GT(b->transform()->position().z, 7.0f);
        }
        targets->UnregisterDamageable(*collider);
        targets->RemoveTargetable(*target);
        w().DestroyImmediate(target->gameObject());
        w().DestroyImmediate(b->gameObject());
    }
}

}  // namespace
