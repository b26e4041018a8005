/*
 * Checks ability components that act through a weapon or around their owner: buffs, combos and
 * dots on hits, area damage and double shots. Unit plays both owner and target, Give hangs the
 * component on an ability set up as active, and the test then fills in its settings, calls
 * BindAbility, which reads them, and activates it if it listens for hits. Hits are raised by hand
 * and the effects read back from the units, the weapon, the component or the buffs manager.
 * Ability and owner state is changed directly, without a controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "abilities/BuffTargetOnHitAbilityComponent.h"
#include "abilities/BuffsManager.h"
#include "abilities/ComboDamageAbillityComponent.h"
#include "abilities/DamageAroundAbilityDeactEffect.h"
#include "abilities/DotAbillityComponent.h"
#include "abilities/DoubleShotAbilityComponent.h"
#include "abilities/DoubleShotAbilityComponentOverrideBullets.h"
#include "abilities/IBuffReceiver.h"
#include "abilities/IDotReceiver.h"
#include "abilities/PlayerAbility.h"
#include "matchbase/CombatBulletEvents.h"
#include "matchbase/ICombatShootWeapon.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "matchbase/ICombatZoneWeaponHits.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using CombatConstructionSystem::CombatBulletEvents;
using CombatConstructionSystem::CombatBulletHitInfo;
using CombatConstructionSystem::DotType;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// A zone-damage weapon: the test raises its hits.
class ZoneWeapon : public Engine::Behaviour, public CombatConstructionSystem::ICombatZoneWeaponHits {
  public:
    void AddHit(const Engine::EventKey& key, std::function<void(Quillory::Match::ITargetable*)> h) override {
        hits.Add(key, std::move(h)).Detach();
    }
    // Removal goes by key, so a component has to pass the same key it subscribed with.
    void RemoveHit(const Engine::EventKey& key) override { hits.Remove(key); }
    Engine::Event<Quillory::Match::ITargetable*> hits;
};

// A shoot weapon that records its shots and the bullet record the ability gives for each.
class ShootWeapon : public Engine::Behaviour, public CombatConstructionSystem::ICombatShootWeapon {
  public:
    struct Shot {
        glm::vec3 start, offset;
        std::string bullet;
    };
    HandlerAbilityComponent* handler = nullptr;
    std::vector<Shot> shots;
    Engine::Transform* ShootPointTransform() const override { return transform(); }
    void ShootAtTarget(glm::vec3 start, Quillory::Match::ITargetable*, glm::vec3 offset) override {
        // The handler is asked during the shot itself, so a component that changes bullets between
        // shots shows a different record for each. With no handler or no dealer the shot counts as
        // "own".
        Core::PoolItemDealer* d = handler ? handler->GetBulletDealer() : nullptr;
        shots.push_back({start, offset, d ? d->recordName : "own"});
    }
};

// A player as these components see it: it deals and takes damage, holds buffs and dots, is aimed at.
class Unit : public Engine::Behaviour,
             public IDamageDealer,
             public IDamageable,
             public IBuffReceiver,
             public IDotReceiver,
             public Quillory::Match::ITargetable,
             public CombatConstructionSystem::ICombatWeaponHolder {
  public:
    // One id serves as dealer, damageable and buff receiver, so a buff on this unit is looked up
    // by the name given to MakeUnit.
    std::string id = "p1";
    bool mine = true;
    // Held as a plain component, so either weapon kind fits; the ability has to find out which
    // interface it offers.
    Engine::Component* weapon = nullptr;
    std::vector<float> damage;
    std::vector<DotType> dots;

    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    IDamageable* Damageable() const override { return const_cast<Unit*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    void ApplyDamage(float amount, IDamageDealer*, const CombatConstructionSystem::DamageParams*) override {
        damage.push_back(amount);
    }
    std::string BuffReceiverID() const override { return id; }
    void ApplyDotDamage(float, Render::Color, DotType, IDamageDealer*) override {}
    void ApplyDot(const Dot& dot, IDamageDealer*) override { dots.push_back(dot.type); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
    Engine::Component* HeldWeapon() const override { return weapon; }
};

class WeaponAbilityComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Parameters are answered by index alone from the fixture's table; a missing row returns
        // false and leaves v untouched. The lookup is shared beyond the fixture and captures this,
        // so each test installs its own.
        AbilityParameter::S().lookup = [this](const std::string&, int32_t index, float& v) {
            auto it = table.find(index);
            if (it == table.end()) return false;
            v = it->second;
            return true;
        };
    }
    Unit* MakeUnit(const std::string& id, glm::vec3 at) {
        auto* u = tw.world().CreateGameObject(id)->AddComponent<Unit>();
        u->id = id;
        u->transform()->SetPosition(at);
        return u;
    }
    // An active ability of the owner carrying one component of type T.
    template <class T>
    T* Give(Unit* owner) {
        // The fields are set by hand, and BindAbility is left to the test, because the component's
        // settings must be in place first. A second call makes a new ability and moves the
        // fixture's pointer to it; the earlier component stays bound to its own.
        auto* go = tw.world().CreateGameObject("Ability");
        ability = go->AddComponent<PlayerAbility>();
        ability->abilityName = "Test";
        ability->owner = owner;
        ability->active = true;
        auto* c = go->AddComponent<T>();
        return c;
    }
    // As a bullet raises them: every hit, and then the hit on a damageable.
    void Hit(IDamageDealer* from, IDamageable* target) {
        CombatBulletHitInfo h;
        h.owner = from;
        h.damageable = target;
        CombatBulletEvents::AnyBulletHit().Raise(h);
        // A null target, such as a wall, raises the first event alone, so listeners for hits on
        // damageables hear nothing of it.
        if (target) CombatBulletEvents::BulletHit().Raise(h);
    }
    float Multiplier(const std::string& id, BuffType type) { return BuffsManager::Of(tw.world()).GetMultiplier(id, type); }

    Testing::TestWorld tw;
    std::map<int32_t, float> table;
    PlayerAbility* ability = nullptr;
};

TEST_F(WeaponAbilityComponentsTest, OnlyTheOwnersBulletsBuffTheirTargetsWhileTheAbilityIsOnHere) {
    table[0] = 0.5f;
    Unit* owner = MakeUnit("p1", {});
    Unit* target = MakeUnit("p2", {3, 0, 0});
    Unit* bot = MakeUnit("bot1", {6, 0, 0});  // controlled here too, but not the owner
    auto* c = Give<BuffTargetOnHitAbilityComponent>(owner);
    BuffAbilityComponent::AbilityBuffInfo info;
    info.buffType = BuffType::WalkSpeed;
    info.buffParameter.parameterIndex = 0;
    info.buffTime = 2;
    c->buffsType = {info};
    c->BindAbility(ability, "Test");
    // Binding turned the one entry of buffsType into a prepared buff, marked temporary and lasting
    // 2 s.
    ASSERT_EQ(c->PreparedBuffs.size(), 1u);
    EXPECT_TRUE(c->PreparedBuffs[0].isTemporary);
    EXPECT_FLOAT_EQ(c->PreparedBuffs[0].actionTime, 2);

    c->Activate();
    // The bot's IsMine is true as well, so the filter has to go by who fired, not by IsMine alone.
    Hit(bot, target);
    EXPECT_FLOAT_EQ(Multiplier("p2", BuffType::WalkSpeed), 1) << "another unit's bullet";
    Hit(owner, target);
    EXPECT_FLOAT_EQ(Multiplier("p2", BuffType::WalkSpeed), 0.5f);
    // 150 frames are 2.5 s, past the buff's 2 s. The multiplier is back at 1 before the next
    // check, so a buff added after Deactivate would show as 0.5.
    tw.Step(150);  // the hit buff is temporary
    EXPECT_FLOAT_EQ(Multiplier("p2", BuffType::WalkSpeed), 1);

    c->Deactivate();
    Hit(owner, target);
    EXPECT_FLOAT_EQ(Multiplier("p2", BuffType::WalkSpeed), 1) << "no longer listening";

    owner->mine = false;  // a remote player's ability never listens here
    c->Activate();
    Hit(owner, target);
    EXPECT_FLOAT_EQ(Multiplier("p2", BuffType::WalkSpeed), 1);
}

TEST_F(WeaponAbilityComponentsTest, TheComboCountsTheOwnersBulletAndZoneHitsOnly) {
    Unit* owner = MakeUnit("p1", {});
    Unit* target = MakeUnit("p2", {3, 0, 0});
    Unit* bot = MakeUnit("bot1", {6, 0, 0});
    auto* weapon = tw.world().CreateGameObject("Weapon")->AddComponent<ZoneWeapon>();
    owner->weapon = weapon;
    auto* combo = Give<ComboDamageAbillityComponent>(owner);
    // Each counted hit adds a buff of 1.5 and the buffs multiply: two hits give 1.5 * 1.5 = 2.25.
    combo->upgradeWeaponComboValue = 1.5f;
    // No frame is stepped in this test, so the reset time does not run out, and three hits stay
    // below the maximum of 5.
    combo->timeToResetCombo = 1;
    combo->maxCommo = 5;
    combo->BindAbility(ability, "Test");
    combo->Activate();

    Hit(bot, target);
    EXPECT_TRUE(combo->ComboBuffIds.empty()) << "a bot this client controls gives the owner nothing";
    Hit(owner, target);
    weapon->hits.Raise(target);
    EXPECT_EQ(combo->ComboBuffIds.size(), 2u);
    EXPECT_NEAR(Multiplier("p1", BuffType::Damage), 1.5f * 1.5f, 1e-5);
    // Raises only the event for hits of any kind, so the combo must be listening there.
    Hit(owner, nullptr);
    EXPECT_EQ(combo->ComboBuffIds.size(), 3u) << "a shot into a wall counts too";

    combo->Deactivate();
    EXPECT_TRUE(combo->ComboBuffIds.empty());
    EXPECT_FLOAT_EQ(Multiplier("p1", BuffType::Damage), 1);
    Hit(owner, target);
    weapon->hits.Raise(target);
    EXPECT_TRUE(combo->ComboBuffIds.empty()) << "unsubscribed from both";
}

TEST_F(WeaponAbilityComponentsTest, TheZoneWeaponsHitsCarryTheDotsOnlyFromTheOwnersClient) {
    Unit* owner = MakeUnit("p1", {});
    Unit* target = MakeUnit("p2", {1, 0, 0});
    auto* weapon = tw.world().CreateGameObject("Weapon")->AddComponent<ZoneWeapon>();
    owner->weapon = weapon;
    auto* c = Give<DotAbillityComponent>(owner);
    c->dots = DotsController::ReadDots(
        Engine::Json::parse(R"([{"type": 1, "timer": 3, "damage": 5, "timeBetweenDamage": 1},
                                {"type": 2, "timer": 2, "damage": 1, "timeBetweenDamage": 1}])"),
        "test");
    c->BindAbility(ability, "Test");
    c->Activate();
    weapon->hits.Raise(target);
    EXPECT_EQ(target->dots, (std::vector<DotType>{static_cast<DotType>(1), static_cast<DotType>(2)}));

    target->dots.clear();
    // The subscription still stands here, so the ability's active flag must be checked at each
    // hit; the same goes for the owner's IsMine below.
    ability->active = false;
    weapon->hits.Raise(target);
    owner->mine = false;
    ability->active = true;
    weapon->hits.Raise(target);
    EXPECT_TRUE(target->dots.empty()) << "inactive, then remote";

    c->Deactivate();
    // With the ability active and the owner local again, only the ended subscription can explain
    // the silence.
    owner->mine = true;
    weapon->hits.Raise(target);
    EXPECT_TRUE(target->dots.empty()) << "unsubscribed";

    owner->weapon = nullptr;  // not a zone-damage weapon: nothing to listen to
    c->Activate();
    weapon->hits.Raise(target);
    EXPECT_TRUE(target->dots.empty());
}

TEST_F(WeaponAbilityComponentsTest, DamageAroundMeasuresOnTheGroundPlaneUpToItsRadius) {
    table[0] = 40;  // damage
    table[1] = 2;   // radius
    auto* registry = tw.world().CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
    Unit* owner = MakeUnit("p1", {});
    // Exactly on the rim: 2 * 2 = 4 equals the squared radius and still counts.
    Unit* edge = MakeUnit("edge", {2, 0, 0});
    // On the ground it is 1.5 away, 2.25 squared, although it stands 9 up.
    Unit* high = MakeUnit("high", {0, 9, 1.5f});  // height does not count
    // 2.01 squared is 4.0401, just over 4.
    Unit* beyond = MakeUnit("beyond", {0, 0, 2.01f});
    // The effect finds its victims through this registry, so a unit must be added to be hit.
    for (Unit* u : {owner, edge, high, beyond}) registry->AddTargetable(*u);
    auto* effect = Give<DamageAroundAbilityDeactEffect>(owner);
    effect->damageParameter.parameterIndex = 0;
    effect->radiusParameter.parameterIndex = 1;
    effect->BindAbility(ability, "Test");
    // The radius is squared once at binding, so distances can be compared without a square root.
    EXPECT_FLOAT_EQ(effect->RadiusSqr, 4);

    effect->Apply();
    EXPECT_EQ(edge->damage, std::vector<float>{40});
    EXPECT_EQ(high->damage, std::vector<float>{40});
    EXPECT_TRUE(beyond->damage.empty());
    EXPECT_EQ(owner->damage, std::vector<float>{40}) << "the damage rules, not the effect, spare the owner";

    owner->mine = false;
    effect->Apply();
    EXPECT_EQ(edge->damage.size(), 1u) << "a remote player's ability deals nothing here";
}

TEST_F(WeaponAbilityComponentsTest, TheDoubleShotFiresTwoBarrelsAndItsOverrideAlternatesTheBullets) {
    Unit* owner = MakeUnit("p1", {});
    Unit* target = MakeUnit("p2", {0, 0, 5});
    auto* weapon = tw.world().CreateGameObject("Weapon")->AddComponent<ShootWeapon>();
    weapon->transform()->SetPosition({0, 1, 0});  // the shoot point, facing +z: right is +x
    owner->weapon = weapon;

    auto* twin = Give<DoubleShotAbilityComponent>(owner);
    twin->BindAbility(ability, "Test");
    weapon->handler = twin;
    bool handled = false;
    twin->TryUseAbilityOnTarget(handled, target);
    EXPECT_TRUE(handled);
    ASSERT_EQ(weapon->shots.size(), 2u);
    // The first barrel is 0.25 to the right, the second as far to the left. The aim offset equals
    // the shift of the start, so the two shots run parallel.
    EXPECT_EQ(weapon->shots[0].start, glm::vec3(0.25f, 1, 0));
    EXPECT_EQ(weapon->shots[0].offset, glm::vec3(0.25f, 0, 0));
    EXPECT_EQ(weapon->shots[1].start, glm::vec3(-0.25f, 1, 0));
    EXPECT_EQ(weapon->shots[1].offset, glm::vec3(-0.25f, 0, 0));
    EXPECT_EQ(weapon->shots[0].bullet, "own") << "an empty override record counts as none";

    auto* alt = Give<DoubleShotAbilityComponentOverrideBullets>(owner);
    alt->leftBullet.recordName = "Left";
    alt->rightBullet.recordName = "Right";
    alt->BindAbility(ability, "Test");
    weapon->handler = alt;
    weapon->shots.clear();
    alt->TryUseAbilityOnTarget(handled, target);
    ASSERT_EQ(weapon->shots.size(), 2u);
    // Left fires first and Right second: the side flips after each shot, so the bullet and the
    // start change together.
    EXPECT_EQ(weapon->shots[0].bullet, "Left");
    EXPECT_EQ(weapon->shots[0].start, glm::vec3(-0.25f, 1, 0));
    EXPECT_EQ(weapon->shots[1].bullet, "Right");
    EXPECT_EQ(weapon->shots[1].start, glm::vec3(0.25f, 1, 0));
    EXPECT_EQ(weapon->shots[0].offset, weapon->shots[1].offset) << "the aim offset does not follow the side";
    // Two shots flip the side twice, so the next volley begins on the left again.
    EXPECT_FALSE(alt->UseRightSide);

    owner->weapon = tw.world().CreateGameObject("Zone")->AddComponent<ZoneWeapon>();
    weapon->shots.clear();
    // Earlier calls left this true, so it is reset to prove that the component sets it.
    handled = false;
    twin->TryUseAbilityOnTarget(handled, target);
    EXPECT_TRUE(handled) << "taken over, and a zone weapon fires nothing";
    EXPECT_TRUE(weapon->shots.empty());
}

}  // namespace
