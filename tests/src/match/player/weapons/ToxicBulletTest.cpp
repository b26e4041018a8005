#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "abilities/DamageZoneController.h"
#include "core/pools/CorePoolsModule.h"
#include "core/pools/PoolManager.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/player/weapons/ToxicBullet.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Engine::Json;
using Quillory::Abilities::DamageZoneController;

namespace {

struct Shooter : Engine::Behaviour, CombatConstructionSystem::IDamageDealer {
    std::string idDealer() const override { return "shooter"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return transform(); }
};

void Write(const std::filesystem::path& file, const Json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << j.dump(2);
}

// The four pool record files under root: the ones named get these records, the others none.
void WriteRecords(const std::filesystem::path& root, const std::map<std::string, Json>& records) {
    for (const char* f : {"PoolMainRecords.json", "PoolUIRecords.json", "PoolBulletsRecords.json",
                          "PoolExplosionsRecords.json"}) {
        const auto it = records.find(f);
        Write(root / f, {{"records", it == records.end() ? Json::array() : it->second}});
    }
}

// The world's pools, read from the data root.
Engine::GameObject* MakePools(Testing::TestWorld& tw) {
    return tw.world().resources().Instantiate(
        Json{{"name", "Pools"}, {"components", {{{"type", "PoolManager"}}}}}, nullptr, "test");
}

// A toxic bullet leaves a pooled damage zone where its flight ends, under its shooter's id, and
// the zone goes back to its pool after its own life time.
TEST(ToxicBulletTest, TheEndOfAFlightLeavesAZoneThatGoesBackAfterItsLifeTime) {
    Testing::TestWorld tw;
    Testing::TempDir root("toxic");
    Write(root / "Pools/ToxicZone.json",
          {{"name", "ToxicZone"}, {"components", {{{"type", "DamageZoneController"}, {"lifeTime", 2}}}}});
    WriteRecords(root.path(), {{"PoolMainRecords.json",
                                {{{"recordName", "ToxicZone"}, {"templatePath", "Pools/ToxicZone"}}}}});
    tw.world().resources().SetDataRoot(root.path());
    auto& reg = tw.world().Registry();
    Core::CorePoolsModule::RegisterTypes(reg);
    DamageZoneController::Register(reg);
    ASSERT_NE(MakePools(tw), nullptr);
    tw.Step(2);

    auto* shooter = tw.world().CreateGameObject("Shooter")->AddComponent<Shooter>();
    auto* bullet = tw.world().CreateGameObject("Bullet")->AddComponent<ToxicBullet>();
    bullet->damageZoneItem.recordName = "ToxicZone";
    bullet->Launch(10, 50, 5, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !bullet->IsFlying(); }, 120));
    auto* zone = tw.world().FindObjectOfType<DamageZoneController>(true);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsSetUp());
    EXPECT_EQ(zone->DealerId(), "shooter");
    EXPECT_NEAR(zone->transform()->position().z, 5, 0.01) << "where the flight ended";
    EXPECT_FLOAT_EQ(zone->lifeTime, 2) << "the zone keeps its own life time";
    EXPECT_TRUE(zone->gameObject()->activeInHierarchy());
    tw.Step(2 * 60 + 5);
    EXPECT_FALSE(zone->gameObject()->activeInHierarchy()) << "back in its pool";

    // Without a zone record nothing is left behind.
    bullet->damageZoneItem.recordName.clear();
    bullet->gameObject()->SetActive(true);
    bullet->Launch(10, 50, 5, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !bullet->IsFlying(); }, 120));
    EXPECT_FALSE(zone->gameObject()->activeInHierarchy());
}

// A bullet's effects and damages over time are made only when its template (or code) names one; a
// kind with a dealer of its own still has every dealer wait for preparation in the order of its
// fields, which is the order their pools are filled in.
TEST(ToxicBulletTest, ExtrasAreMadeOnlyWhenNamedAndDealersWaitInFieldOrder) {
    struct Case {
        const char* name;
        const char* type;
        Json fields;
        bool extras;
        std::vector<std::string> pending;
    };
    const std::vector<Case> cases = {
        {"bare", "BaseBullet", Json::object(), false, {}},
        {"a look only", "BaseBullet", {{"playEffectOnGround", true}}, false, {}},
        {"ignored layers only", "BaseBullet", {{"ingoreLayerForShowDestroyEffect", {"Water"}}}, true, {}},
        {"one effect", "BaseBullet", {{"propsHitEffect", {{"recordName", "C"}}}}, true, {"C"}},
        {"bare toxic", "ToxicBullet", Json::object(), true, {}},
        {"toxic, zone named first",
         "ToxicBullet",
         {{"damageZoneItem", {{"recordName", "D"}}},
          {"propsHitEffect", {{"recordName", "C"}}},
          {"destroyEffect", {{"recordName", "B"}}},
          {"applyDamageEffect", {{"recordName", "A"}}}},
         true,
         {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld tw;
        auto& reg = tw.world().Registry();
        Core::CorePoolsModule::RegisterTypes(reg);
        BaseBullet::Register(reg);
        ToxicBullet::Register(reg);
        tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        Json component = c.fields;
        component["type"] = c.type;
        auto* go = tw.world().resources().Instantiate(Json{{"name", "Bullet"}, {"components", {component}}},
                                                      nullptr, "test");
        ASSERT_NE(go, nullptr);
        auto* bullet = go->GetComponent<BaseBullet>();
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->FoundExtras() != nullptr, c.extras);
        // No manager yet: a preparation pass queues the named dealers for the first one to come.
        Core::PoolManager::PrepareRequested().Raise();
        std::vector<std::string> pending;
        for (const auto* d : tw.world().Statics<Core::PoolManager>().pendingDealers)
            pending.push_back(d->recordName);
        EXPECT_EQ(pending, c.pending);
    }
}

// A pooled bullet goes back to the record it was taken from, even when the weapon's record changes
// while it flies; a bullet never taken from a pool stays where it is.
TEST(ToxicBulletTest, APooledBulletGoesBackToItsOwnRecordAfterTheWeaponChangesRecord) {
    Testing::TestWorld tw;
    Testing::TempDir root("pooled-bullets");
    Write(root / "Pools/Shot.json", {{"name", "Shot"}, {"components", {{{"type", "BaseBullet"}}}}});
    WriteRecords(root.path(), {{"PoolBulletsRecords.json",
                                {{{"recordName", "ShotA"}, {"templatePath", "Pools/Shot"}},
                                 {{"recordName", "ShotB"}, {"templatePath", "Pools/Shot"}}}}});
    tw.world().resources().SetDataRoot(root.path());
    auto& reg = tw.world().Registry();
    Core::CorePoolsModule::RegisterTypes(reg);
    BaseBullet::Register(reg);
    tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
    ASSERT_NE(MakePools(tw), nullptr);
    tw.Step(2);
    auto* pools = Core::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    auto* shooter = tw.world().CreateGameObject("Shooter")->AddComponent<Shooter>();

    // The weapon's record before and after the change.
    Core::PoolItemDealer recordA, recordB;
    for (auto [d, name] : {std::pair{&recordA, "ShotA"}, std::pair{&recordB, "ShotB"}}) {
        d->poolRecordGroup = Core::PoolRecordGroup::Bullets;
        d->recordName = name;
    }
    BaseBullet* a = BaseShootWeapon::TakeBullet(recordA);
    BaseBullet* b = BaseShootWeapon::TakeBullet(recordB);
    auto* own = tw.world().CreateGameObject("Own")->AddComponent<BaseBullet>();
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->IsPooled());
    EXPECT_TRUE(b->IsPooled());
    EXPECT_FALSE(own->IsPooled());
    for (BaseBullet* x : {a, b, own}) x->Launch(10, 50, 5, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !a->IsFlying() && !b->IsFlying() && !own->IsFlying(); }, 120));
    tw.Step(static_cast<int>(BaseBullet::kReleaseDelay * 60) + 5);
    struct Back {
        const char* record;
        size_t instances;
        size_t free;
    };
    for (const Back& c : {Back{"ShotA", 1, 1}, Back{"ShotB", 1, 1}}) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(pools->InstanceCount(c.record), c.instances);
        EXPECT_EQ(pools->FreeCount(c.record), c.free);
    }
    EXPECT_EQ(own->transform()->parent(), nullptr) << "not pooled: left where it ended";

    // Taken again from the other record, the same instance follows its new record.
    BaseBullet* again = BaseShootWeapon::TakeBullet(recordA);
    ASSERT_EQ(again, a);
    again->SetPoolSource(Core::PoolType::Main, "ShotB");
    again->Launch(10, 50, 5, {0, 1, 0}, {0, 1, 10}, shooter, false);
    ASSERT_TRUE(tw.StepUntil([&] { return !again->IsFlying(); }, 120));
    tw.Step(static_cast<int>(BaseBullet::kReleaseDelay * 60) + 5);
    EXPECT_EQ(pools->FreeCount("ShotA"), 0u) << "not back in the record it no longer names";
}

}  // namespace
