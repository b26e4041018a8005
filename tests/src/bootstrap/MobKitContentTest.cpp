#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bootstrap/Bootstrap.h"
#include "combat/CombatCycleLogicExecution.h"
#include "combat/CombatEntity.h"
#include "combat/CombatStateControllerExecution.h"
#include "combat/CombatBaseStateExecution.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/InGameTargets.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace CombatConstructionSystem;
using Quillory::Mobs::MobBaseController;

namespace {

const std::filesystem::path kSource = std::filesystem::path(QUIL_SOURCE_DIR);

// A dealer of another team than the mobs'.
struct Hunter : Engine::Behaviour, IDamageDealer {
    std::string idDealer() const override { return "hunter"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return transform(); }
};

// A shipped mob, built by the template reader and set up as its spawner does.
MobBaseController* Spawn(Engine::World& world, const std::string& path) {
    world.CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
    auto t = world.resources().LoadTemplate(path);
    Engine::GameObject* go = t ? world.resources().Instantiate(*t) : nullptr;
    auto* mob = go ? go->GetComponent<MobBaseController>() : nullptr;
    if (mob) mob->Setup(glm::vec3(0), nullptr, true);
    return mob;
}

}  // namespace

// Both shipped mobs carry the kit: a flurry of blows enrages them and their raging armour soaks a
// quarter of each hit; their death stops the aura and spills burning ground that goes out after
// three burns.
TEST(MobKitContentTest, TheShippedMobsArmourRageAndDeathRunFromTheirKit) {
    for (const char* path : {"Mobs/MeleeMob", "Mobs/RangeMob"}) {
        SCOPED_TRACE(path);
        Testing::TestWorld tw;
        Bootstrap::SetUpWorld(tw.world(), kSource / "assets");
        Engine::World::Scope s(tw.world());
        auto* hunter = tw.world().CreateGameObject("Hunter")->AddComponent<Hunter>();
        MobBaseController* mob = Spawn(tw.world(), path);
        ASSERT_NE(mob, nullptr);
        auto* mood = mob->GetCombatComponent<CombatStateControllerExecution>("mood");
        auto* aura = mob->GetCombatComponent<CombatCycleLogicExecution>("aura");
        auto* ground = mob->GetCombatComponent<CombatEntity>("ground");
        ASSERT_TRUE(mood && aura && ground);
        tw.Step(2);
        ASSERT_NE(mood->CurrentState(), nullptr);
        EXPECT_EQ(mood->CurrentState()->stateName, "calm");
        EXPECT_TRUE(aura->IsCycling());
        EXPECT_FALSE(ground->IsActivated());

        float health = mob->Health();
        mob->ApplyDamage(4, hunter, nullptr);
        EXPECT_FLOAT_EQ(mob->Health(), health - 4);  // a calm mob takes the whole hit
        for (int hit = 0; hit < 4; ++hit) {
            tw.Step(10);
            mob->ApplyDamage(4, hunter, nullptr);
        }
        tw.Step(3);
        EXPECT_EQ(mood->CurrentState()->stateName, "enraged");  // four quick blows after the first
        health = mob->Health();
        mob->ApplyDamage(4, hunter, nullptr);
        EXPECT_FLOAT_EQ(mob->Health(), health - 3);  // its armour soaks a quarter

        mob->ApplyDamage(1000, hunter, nullptr);
        ASSERT_TRUE(mob->IsKilled());
        EXPECT_TRUE(ground->IsActivated());
        EXPECT_FALSE(aura->IsCycling());
        tw.Step(60 * 4);
        EXPECT_FALSE(ground->IsActivated());
        const auto errors = tw.Lines(Engine::LogType::Error);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}
