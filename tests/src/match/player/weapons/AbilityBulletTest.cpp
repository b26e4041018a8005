/*
 * Writes a small set of pool records to a temporary folder, arms a player with a single shot
 * weapon and checks which pool each shot takes its bullet from. The weapon looks at its owner's
 * ability bullets when it attacks, so changing one pointer between attacks switches the bullet.
 * The record files and registered types must exist before the pool manager is instantiated, and
 * the manager before the first shot. At the end the world runs on until the bullets are back, and
 * the pools are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/pools/CorePoolsModule.h"
#include "core/pools/PoolManager.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/IWeaponOwner.h"
#include "match/player/weapons/SingleShotWeapon.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Engine::Json;

namespace {

// Something to aim at that is never killed and ignores damage, so each of the three shots meets
// the same target.
struct Target : Engine::Behaviour, CombatConstructionSystem::IDamageable, ITargetable {
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "target"; }
    Engine::Transform* mainTransform() const override { return transform(); }
    void ApplyDamage(float, CombatConstructionSystem::IDamageDealer*, const CombatConstructionSystem::DamageParams*) override {}
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<Target*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
};

// A player owner whose active ability may hand out bullets of its own.
struct Player : Engine::Behaviour,
                CombatConstructionSystem::IDamageDealer,
                CombatConstructionSystem::IDamageable,
                IWeaponOwner {
    // Null stands for no active ability. The test changes it between attacks without setting the
    // weapon up again.
    Core::PoolItemDealer* abilityBullets = nullptr;
    std::string idDealer() const override { return "player"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<Player*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "player"; }
    void ApplyDamage(float, CombatConstructionSystem::IDamageDealer*, const CombatConstructionSystem::DamageParams*) override {}
    int32_t RegisterWeapon(BaseWeapon&) override { return 0; }
    bool IsLocalPlayer() const override { return true; }
    bool TryUseAbilityOnTarget(ITargetable*) override { return false; }
    Core::PoolItemDealer* AbilityBulletDealer() const override { return abilityBullets; }
};

// The folders are created first because ofstream does not create them. The temporary stream closes
// at the end of its statement, so the file is complete when the function returns.
void Write(const std::filesystem::path& file, const Json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << j.dump(2);
}

}  // namespace

// While an ability of the owner supplies bullets, the weapon fires those from their own pool and
// they go back there; an empty record or no ability leaves the weapon's own bullets.
TEST(AbilityBulletTest, AnActiveAbilitysBulletsFlyInPlaceOfTheWeaponsOwn) {
    Testing::TestWorld tw;
    Testing::TempDir root("ability-bullets");
    // The two templates differ only in name, and that name is what later tells which pool a fired
    // bullet came from.
    for (const char* name : {"Own", "Heavy"})
        Write(root / "Bullets" / (std::string(name) + ".json"),
              {{"name", name}, {"components", {{{"type", "BaseBullet"}}}}});
    // Template paths are relative to the data root and leave out the .json ending that the files
    // above have.
    Write(root / "PoolBulletsRecords.json",
          {{"records", {{{"recordName", "Own"}, {"templatePath", "Bullets/Own"}},
                        {{"recordName", "Heavy"}, {"templatePath", "Bullets/Heavy"}}}}});
    // These files hold empty record lists, so Own and Heavy are the only records defined.
    for (const char* f : {"PoolMainRecords.json", "PoolUIRecords.json", "PoolExplosionsRecords.json"})
        Write(root / f, {{"records", Json::array()}});
    tw.world().resources().SetDataRoot(root.path());
    // The JSON below names its components by type, so the types have to be registered before
    // anything is instantiated.
    auto& reg = tw.world().Registry();
    Core::CorePoolsModule::RegisterTypes(reg);
    BaseBullet::Register(reg);
    ASSERT_NE(tw.world().resources().Instantiate(Json{{"name", "Pools"}, {"components", {{{"type", "PoolManager"}}}}},
                                                 nullptr, "test"),
              nullptr);
    tw.Step(2);

    auto* player = tw.world().CreateGameObject("Player")->AddComponent<Player>();
    Engine::GameObject* go = tw.world().CreateGameObject("Weapon", player->transform());
    Engine::GameObject* muzzle = tw.world().CreateGameObject("Muzzle", go->transform());
    muzzle->transform()->SetLocalPosition({0, 1, 0.6f});
    auto* gun = go->AddComponent<SingleShotWeapon>();
    gun->shootPoint = muzzle->transform();
    gun->bulletItem.poolRecordGroup = Core::PoolRecordGroup::Bullets;
    gun->bulletItem.recordName = "Own";
    gun->Setup(player, [] { return 10.0f; }, [] { return 20.0f; }, [] { return 10.0f; });
    std::vector<std::string> fired;
    // Notes the name of the bullet for each shot; a shot without one is noted as none, so it fails
    // the name check and does not dereference null.
    gun->ShotFired.Add([&](int32_t, BaseBullet* b, glm::vec3, glm::vec3, ITargetable*) {
        fired.push_back(b ? b->gameObject()->name() : "none");
    }).Detach();
    auto* target = tw.world().CreateGameObject("Target")->AddComponent<Target>();
    // Straight ahead along z, the direction in which the muzzle is offset from the weapon.
    target->transform()->SetPosition({0, 0, 6});

    Core::PoolItemDealer heavy;
    heavy.poolRecordGroup = Core::PoolRecordGroup::Bullets;
    heavy.recordName = "Heavy";
    // Has no record name, unlike heavy, so a dealer that is present but names nothing is tested
    // apart from a null one.
    Core::PoolItemDealer empty;
    struct Case {
        Core::PoolItemDealer* ability;
        const char* bullet;
    };
    // Heavy comes between two cases that expect Own, so the last one also shows that the weapon
    // does not hold on to the ability's bullets. In all, two Own bullets and one Heavy are fired.
    for (const Case& c : {Case{nullptr, "Own"}, Case{&heavy, "Heavy"}, Case{&empty, "Own"}}) {
        player->abilityBullets = c.ability;
        fired.clear();
        gun->Attack(target);
        // Stops here unless exactly one shot was reported, since the next line reads the first
        // entry.
        ASSERT_EQ(fired.size(), 1u) << c.bullet;
        EXPECT_EQ(fired[0], c.bullet);
    }
    // Every bullet goes back to the pool it came from.
    tw.Step(120);
    // Equal counts mean that no bullet of the record is still out. One still flying, or returned
    // to the other pool, would make them differ.
    auto* pools = Core::PoolManager::Instance();
    for (const char* record : {"Own", "Heavy"})
        EXPECT_EQ(pools->FreeCount(record), pools->InstanceCount(record)) << record;
    // Without this the comparison above could pass as 0 == 0; one instance shows that the Heavy
    // pool really supplied the single shot.
    EXPECT_EQ(pools->InstanceCount("Heavy"), 1u);
}
