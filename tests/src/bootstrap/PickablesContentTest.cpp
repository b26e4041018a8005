#include <gtest/gtest.h>

#include <memory>

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "bots/BotParameters.h"
#include "core/pools/PoolManager.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/physics/CharacterController.h"
#include "match/world/pickables/PickableGenerator.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/plugin/BasePluginGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeView.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::Match::PickableGenerator;
using Quillory::Match::PickableGeneratorsManager;
using Quillory::Match::PickableItem;
using Quillory::Match::PickableManager;
using Quillory::Match::PickableType;

// The training map as the program loads it: its pickable manager and generators where the plugin
// counterpart addresses them, and a pool record for every kind of pickable.
TEST(PickablesContent, TheTrainingMapHoldsItsPickablesManagersGeneratorsAndPools) {
    Testing::ClientWorld::Options offline;
    offline.offline = true;
    Testing::ClientWorld client(offline);
    Testing::TestWorld& tw = client.test();
    auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    training->GameMode = Quillory::Match::GameMode::BattleRoyaleTraining;
    training->Map = "Tutorial_battle";
    ASSERT_TRUE(client.LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(training), "Tutorial_battle"));
    tw.Step(3);
    EXPECT_FALSE(tw.HasLineContaining("unknown component"));

    auto* manager = PickableManager::Instance();
    auto* generators = PickableGeneratorsManager::Instance();
    ASSERT_TRUE(manager && generators);
    EXPECT_EQ(manager->GetComponent<Realtime::RealtimeView>()->ViewID(), 4);
    EXPECT_EQ(generators->GetComponent<Realtime::RealtimeView>()->ViewID(), 3);
    EXPECT_FALSE(manager->hpPackPickupSound.empty());
    EXPECT_FALSE(manager->crystalPickupSound.empty());
    int registered = 0;
    for (int32_t id = 1; id <= 8; ++id) registered += generators->Find(id) != nullptr;
    EXPECT_GE(registered, 2);
    EXPECT_EQ(generators->GeneratorTypes().count(PickableType::HealthPack), 1u);
    EXPECT_EQ(generators->GeneratorTypes().count(PickableType::DamagePack), 1u);
    EXPECT_FALSE(tw.HasLineContaining("already registered"));

    auto* pools = Core::PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    for (PickableType t : {PickableType::Gem, PickableType::HealthPack, PickableType::DamagePack,
                           PickableType::HealthPackFromPlayer, PickableType::GemTutor, PickableType::AbilityCommon,
                           PickableType::AbilityRare, PickableType::AbilityLegendary}) {
        auto* item = pools->Get<PickableItem>(PickableManager::PoolName(t), nullptr);
        ASSERT_NE(item, nullptr) << PickableManager::PoolName(t);
        EXPECT_EQ(item->pickableType, t);
        EXPECT_TRUE(item->pickupTrigger) << PickableManager::PoolName(t);
    }
}


// The offline demo match on the training map with the real plugin counterpart: the generators
// report themselves, produce their packs 6 s after the round's start plus their delay, a touched
// pack is confirmed and regenerated, and the local player's death ends the round with its place.
TEST(PickablesContent, AnOfflineTrainingMatchProducesCollectsAndEndsThroughTheCounterpart) {
    Testing::ClientWorld::Options offline;
    offline.offline = true;
    offline.demo = true;
    Testing::ClientWorld client(offline);
    Testing::TestWorld& tw = client.test();
    Engine::World::Scope scope(tw.world());
    auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    training->GameMode = Quillory::Match::GameMode::BattleRoyaleTraining;
    training->Map = "Tutorial_battle";
    training->TeamSize = 1;
    ASSERT_TRUE(client.LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(training), "Tutorial_battle"));
    auto* counterpart = PluginGameMode::BasePluginGameModeController::Instance();
    ASSERT_NE(counterpart, nullptr);
    ASSERT_TRUE(tw.StepUntil([&] { return counterpart->GeneratorsInfo().size() == 2; }, 60));
    EXPECT_EQ(counterpart->GeneratorsInfo().at(PickableType::HealthPack).size(), 2u);

    auto* mode = Quillory::Modes::BaseGameModeController::Instance();
    // The training round is in progress while its round-start map is presented; the match runs after.
    ASSERT_TRUE(tw.StepUntil(
        [&] { return counterpart->GetCurrentGameState() == Quillory::Modes::CurrentGameState::RoundInProgress; }, 1200));
    auto* manager = PickableManager::Instance();
    // Generators produce 6 s after the round's start, on the default delay of 15.1 s.
    tw.Step(60 * 6 + 60 * 14);
    EXPECT_TRUE(mode->IsMatchRunning());
    EXPECT_FALSE(manager->HasType(PickableType::HealthPack));
    ASSERT_TRUE(tw.StepUntil([&] { return manager->Pickables().size() == 4; }, 60 * 3));
    EXPECT_TRUE(manager->HasType(PickableType::HealthPack));
    EXPECT_TRUE(manager->HasType(PickableType::DamagePack));
    EXPECT_EQ(counterpart->Pickables().LastPickableId(), 4);
    // The bots see what the scene makes and what lies spawned.
    const auto& bots = BotAI::BotParameters::S().defaults;
    ASSERT_TRUE(bots.anyPickableOf && bots.pickableTypes);
    EXPECT_TRUE(bots.anyPickableOf(PickableType::HealthPack));
    EXPECT_FALSE(bots.anyPickableOf(PickableType::Gem));
    EXPECT_EQ(bots.pickableTypes().size(), 2u);

    auto* gc = Quillory::Match::GameController::Instance();
    auto* me = gc->LocalPlayer();
    ASSERT_NE(me, nullptr);
    int picked = 0;
    manager->Picked.Add([&](PickableItem*, Quillory::Match::PlayerBaseEntity* p) { picked += p == me; }).Detach();
    PickableItem* pack = nullptr;
    for (const auto& [id, item] : manager->Pickables()) {
        if (item->pickableType == PickableType::HealthPack) pack = item.Get();
    }
    ASSERT_NE(pack, nullptr);
    me->SetCurrentHealth(1.0f);
    pack->OnTouched(me->characterController.Get());
    tw.Step(2);
    EXPECT_EQ(picked, 1);
    EXPECT_GT(me->CurrentHealth(), 1.0f);
    EXPECT_EQ(manager->Pickables().size(), 3u);
    EXPECT_EQ(counterpart->Pickables().LastPickableId(), 5);  // its regeneration is on the way

    // An ability pickup thrown through the counterpart and picked reaches the abilities receivers.
    std::vector<int32_t> abilityPicks;
    Quillory::Abilities::BaseInGameAbiltiesReceiving::S().AnyAbilityPicked.Add(
        [&](int32_t rarity, CombatConstructionSystem::IDamageDealer*) { abilityPicks.push_back(rarity); }).Detach();
    manager->ThrowPickable(PickableType::AbilityRare, glm::vec3(1, 0, 1), glm::vec3(1, 0, 1));
    tw.Step(1);
    PickableItem* pickup = manager->GetById(counterpart->Pickables().LastPickableId());
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->pickableType, PickableType::AbilityRare);
    manager->RequestCollect(*pickup, me->PlayerId());
    tw.Step(2);
    EXPECT_EQ(abilityPicks, (std::vector<int32_t>{1}));

    // A thrown gem flies from where it is spawned toward its throw target.
    manager->SpawnPickable(100, PickableType::Gem, glm::vec3(0, 0, 0), glm::vec3(5, 0, 0));
    PickableItem* gem = manager->GetById(100);
    ASSERT_NE(gem, nullptr);
    ASSERT_TRUE(gem->trowMover);
    EXPECT_FALSE(gem->pickupTrigger->enabled());
    tw.Step(30);
    EXPECT_GT(gem->transform()->position().x, 1.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return gem->pickupTrigger->enabled(); }, 120));
    EXPECT_NEAR(gem->transform()->position().x, 5.0f, 0.5f);

    me->Kill();
    tw.Step(3);
    EXPECT_EQ(counterpart->GetCurrentGameState(), Quillory::Modes::CurrentGameState::EndRound);
    EXPECT_EQ(counterpart->PlayersScores().at(me->PlayerId()).at(Quillory::Modes::ScoreType::Place), 1);
    EXPECT_FALSE(mode->IsMatchRunning());
}

}  // namespace
