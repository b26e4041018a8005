#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Ref.h"
#include "support/TestWorld.h"

using namespace Quillory::Mobs;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// A dealer of another team than the mobs'.
struct Hunter : Engine::Behaviour, IDamageDealer {
    std::string idDealer() const override { return "hunter"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return transform(); }
};

enum class Handler { WorldDamaged, WorldDied, OwnDied, OwnKilled };

// A handler of a mob's damage or death events that destroys the mob at once ends the damage or the
// death there: nothing reads the freed mob (the sanitizer build tells), a damage handler's destroy
// leaves no death to raise, and the world goes on.
TEST(MobLifetimeTest, AHandlerThatDestroysTheMobAtOnceEndsTheDamageOrTheDeathThere) {
    for (Handler handler : {Handler::WorldDamaged, Handler::WorldDied, Handler::OwnDied, Handler::OwnKilled}) {
        SCOPED_TRACE(static_cast<int>(handler));
        Testing::TestWorld tw;
        Engine::World& w = tw.world();
        auto* hunter = w.CreateGameObject("Hunter")->AddComponent<Hunter>();
        auto* mob = w.CreateGameObject("Mob")->AddComponent<MobBaseController>();
        mob->maxHealth = 100;
        mob->RestoreFullHealth();
        tw.Step(2);
        const Engine::Ref<MobBaseController> alive(mob);
        int deaths = 0;  // counted first among the world's death handlers
        MobBaseController::S(w).MobDied.Add([&](glm::vec3, IDamageDealer*, bool, IDamageable*) { ++deaths; }).Detach();
        auto destroy = [&w, alive] {
            if (alive) w.DestroyImmediate(alive->gameObject());
        };
        switch (handler) {
            case Handler::WorldDamaged:
                MobBaseController::S(w).MobDamaged.Add([&](int32_t, IDamageDealer*, bool, IDamageable*) { destroy(); }).Detach();
                break;
            case Handler::WorldDied:
                MobBaseController::S(w).MobDied.Add([&](glm::vec3, IDamageDealer*, bool, IDamageable*) { destroy(); }).Detach();
                break;
            case Handler::OwnDied: mob->Died.Add([&](glm::vec3, IDamageDealer*, bool, IDamageable*) { destroy(); }).Detach(); break;
            case Handler::OwnKilled: mob->KilledDamagable.Add([&](IDamageable*) { destroy(); }).Detach(); break;
        }
        std::vector<std::string> mirrored;  // the damage the network controller would send on
        mob->Damaged.Add([&](float, std::string dealer, const CombatConstructionSystem::DamageParams*) { mirrored.push_back(dealer); }).Detach();
        mob->ApplyDamage(1000, hunter, nullptr);
        EXPECT_FALSE(alive);
        EXPECT_EQ(deaths, handler == Handler::WorldDamaged ? 0 : 1);
        EXPECT_TRUE(mirrored.empty()) << "the mob is gone before its damage is mirrored";
        tw.Step(60);
    }
}

// Without a destroying handler the same damage kills the mob, raises its death once and is mirrored.
TEST(MobLifetimeTest, WithoutSuchAHandlerTheDamageKillsAndIsMirrored) {
    Testing::TestWorld tw;
    Engine::World& w = tw.world();
    auto* hunter = w.CreateGameObject("Hunter")->AddComponent<Hunter>();
    auto* mob = w.CreateGameObject("Mob")->AddComponent<MobBaseController>();
    mob->maxHealth = 100;
    mob->RestoreFullHealth();
    tw.Step(2);
    int deaths = 0, died = 0;
    MobBaseController::S(w).MobDied.Add([&](glm::vec3, IDamageDealer*, bool, IDamageable*) { ++deaths; }).Detach();
    mob->Died.Add([&](glm::vec3, IDamageDealer*, bool, IDamageable*) { ++died; }).Detach();
    std::vector<std::string> mirrored;
    mob->Damaged.Add([&](float, std::string dealer, const CombatConstructionSystem::DamageParams*) { mirrored.push_back(dealer); }).Detach();
    mob->ApplyDamage(1000, hunter, nullptr);
    EXPECT_TRUE(mob->IsKilled());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(mirrored, std::vector<std::string>{"hunter"});
}

}  // namespace
