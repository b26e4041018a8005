/*
 * Loads shipped maps through an offline client and checks that the objects placed in them carry
 * the references and starting states their behaviour needs. The client is built first, the map is
 * loaded for its game mode and three frames run. Then the tests fetch objects through singletons
 * or by type from the client's world, and drive some of them by calls and further frames. Timed
 * checks count 60 frames to the second. One fixture covers the training map alone, a parameterised
 * one runs the same checks on both maps, and the last test reads the render record of the airship
 * map.
 */
#include <gtest/gtest.h>

#include "platform/render/FrameDrawing.h"
#include "platform/render/RenderRecord.h"
#include "visuals/rendering/CloudsGenerator.h"
#include "visuals/rendering/ZTMB_Static.h"

#include <memory>

#include "bots/ActiveBotDynamicObstacle.h"
#include "bots/BaseBotDynamicObstacle.h"
#include "bots/EnemyInsideColliderBotDecisionCondition.h"
#include "bots/PassiveBotDynamicObstacle.h"
#include "bots/TrapButtonBotTrigger.h"
#include "core/tools/IRotator.h"
#include "match/world/grass/GrassCutterController.h"
#include "match/world/pickables/PickableGenerator.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/FlameTurretActiveSceneTrap.h"
#include "match/world/traps/GroupActiveSceneTrap.h"
#include "match/world/traps/SawActiveSceneTrap.h"
#include "match/world/traps/SawSceneTrap.h"
#include "match/world/traps/SceneTrapDamageCollider.h"
#include "match/world/traps/SpinnerActiveSceneTrap.h"
#include "match/world/traps/TurretActivationSceneTrap.h"
#include "match/world/volumes/FloorLabelToggle.h"
#include "match/world/volumes/PushCharacterControllerFromInCollider.h"
#include "match/world/volumes/StartGameDamageBotCollider.h"
#include "match/world/volumes/WaterSlowDownCollider.h"
#include "mobs/MobsSpawnController.h"
#include "mobs/SpawnPointMob.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "match/world/traps/SpikesActiveSceneTrap.h"
#include "match/world/traps/SpikesSceneTrap.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "ui/progressindication/ProgressIndicationShader.h"
#include "support/ClientWorld.h"

namespace {

using namespace Quillory::Match;

// The training map as the executable loads it: its traps, their button and the grass.
class TrainingMapTraps : public ::testing::Test {
protected:
    // Owns the world that every pointer in a test body points into. GoogleTest builds a new
    // fixture object for each test, so traps started or buttons used in one test do not carry over
    // through this client.
    std::unique_ptr<Testing::ClientWorld> client;
    void SetUp() override {
        Testing::ClientWorld::Options offline;
        offline.offline = true;
        client = std::make_unique<Testing::ClientWorld>(offline);
        auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
        training->GameMode = GameMode::BattleRoyaleTraining;
        training->Map = "Tutorial_battle";
        training->TeamSize = 1;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the body can rely on a
        // loaded map.
        ASSERT_TRUE(client->LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(training), "Tutorial_battle"));
        client->test().Step(3);
    }
};

TEST_F(TrainingMapTraps, TheTrapsRegisterByIdTheirButtonAndBotTriggerAndTheGrassGroupAreLinked) {
    auto& tw = client->test();
    // The log already holds the lines of the load done in SetUp, so these two checks cover the
    // loading of the map as well.
    EXPECT_FALSE(tw.HasLineContaining("[Resources]"));
    EXPECT_FALSE(tw.HasLineContaining("unknown component"));
    SceneTrapSystem* system = SceneTrapSystem::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->view);
    // TrapsOf gives a list because an id may match no trap or several. The size is asserted before
    // element 0 is read, here and for the buttons below.
    const auto spikes = system->TrapsOf("trap-0");
    ASSERT_EQ(spikes.size(), 1u);
    ASSERT_NE(dynamic_cast<SpikesActiveSceneTrap*>(spikes[0]), nullptr);
    ASSERT_EQ(spikes[0]->Buttons().size(), 1u);
    ActivateTrapButton* button = spikes[0]->Buttons()[0];
    ASSERT_EQ(system->Groups.size(), 1u);
    ASSERT_EQ(system->Groups[0].traps.size(), 2u) << "the automatic spikes and the automatic saw";
    // The order in the group matters: the spikes are expected at index 0 and the saw at index 1.
    // Swapped entries would make both casts null and stop the test at the assertions below.
    auto* automatic = dynamic_cast<SpikesSceneTrap*>(system->Groups[0].traps[0].Get());
    auto* autoSaw = dynamic_cast<SawSceneTrap*>(system->Groups[0].traps[1].Get());
    ASSERT_NE(automatic, nullptr);
    ASSERT_NE(autoSaw, nullptr);
    EXPECT_FALSE(automatic->Started()) << "before the match starts";
    EXPECT_FALSE(autoSaw->Started() || autoSaw->IsDamaging) << "a saw is inert before the match starts";
    ASSERT_TRUE(autoSaw->botDynamicObstacle) << "the saw's template names its own obstacle";
    auto* sawObstacle = autoSaw->botDynamicObstacle->GetComponent<BotAI::BaseBotDynamicObstacle>();
    ASSERT_NE(sawObstacle, nullptr);
    EXPECT_TRUE(sawObstacle->navMeshObstacle);
    // The obstacle is inactive here and active after the start call below, so the pair of checks
    // shows that the start is what switches it on.
    EXPECT_FALSE(sawObstacle->IsActive());

    // The match start starts the traps, through the mode's link.
    const auto& start = Quillory::Modes::BaseGameModeController::S().defaults.startTraps;
    ASSERT_TRUE(start);
    // No frame is stepped between this call and the checks after it, so the traps, the saw's
    // damage and its obstacle must all change state within the call itself.
    start();
    EXPECT_TRUE(automatic->Started());
    // The saw hurts at once, also while its start delay runs, and the bots walk round it.
    EXPECT_TRUE(autoSaw->Started() && autoSaw->IsDamaging);
    EXPECT_TRUE(sawObstacle->IsActive());

    // The bots read the button through their trigger volume.
    auto* trigger = tw.world().FindObjectOfType<BotAI::TrapButtonBotTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The trigger reports three situations in turn: neither ready nor active at first, ready after
    // SetTrapActive(true), and active after SetTrapActive(false), which begins the cooldown. It is
    // read straight after each call, without a frame between.
    EXPECT_FALSE(trigger->IsButtonReady());
    EXPECT_FALSE(trigger->IsButtonActive());
    button->SetTrapActive(true);
    EXPECT_TRUE(trigger->IsButtonReady());
    button->SetTrapActive(false);
    EXPECT_TRUE(trigger->IsButtonActive()) << "cooling down";

    auto* group = tw.world().FindObjectOfType<GrassGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->centerGrassPoint);
    ASSERT_EQ(group->grassColliders.size(), 3u);
    for (const auto& patch : group->grassColliders) {
        ASSERT_TRUE(patch);
        // The link must hold in both directions: the group lists the patch and the patch points
        // back to that same group.
        EXPECT_EQ(patch->grassGroup.Get(), group);
        EXPECT_TRUE(patch->trigger);
        EXPECT_TRUE(patch->links.botEntered && patch->links.botLeft) << "the bots hear their grass";
    }
    // With three patches in the group, a count of two equals the number of other patches beside
    // this one.
    EXPECT_EQ(group->grassColliders[1]->listNearbyGrass.size(), 2u);
}

// The training map and the battle-royale map, each loaded as the executable loads it for its mode.
struct ShippedMap {
    // A plain pointer that is not owned. The parameters are built from string literals, which live
    // for the whole run, so copying the struct is enough.
    const char* map;
    GameMode mode;
};
// Returns the client, and with it the loaded world, to the caller, who must keep it alive while
// using any object found in it.
std::unique_ptr<Testing::ClientWorld> LoadMap(const ShippedMap& shipped) {
    Testing::ClientWorld::Options offline;
    offline.offline = true;
    auto client = std::make_unique<Testing::ClientWorld>(offline);
    auto slot = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    slot->GameMode = shipped.mode;
    slot->Map = shipped.map;
    slot->TeamSize = 1;
    // GoogleTest's ASSERT macros return without a value, so they cannot be used in a function that
    // returns a client. A failed load is recorded here and the function still goes on to return
    // the client.
    EXPECT_TRUE(client->LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(slot), shipped.map));
    client->test().Step(3);
    return client;
}
class ShippedMapFurniture : public ::testing::TestWithParam<ShippedMap> {
protected:
    std::unique_ptr<Testing::ClientWorld> client;
    void SetUp() override { client = LoadMap(GetParam()); }
};

// Every kind of furniture the maps ship is placed with the references its behaviour needs.
TEST_P(ShippedMapFurniture, TheDoorsGroupTurretSpinnerSawFlameVolumesObstaclesAndMobsArePlacedAndLinked) {
    auto& tw = client->test();
    auto& w = tw.world();
    EXPECT_FALSE(tw.HasLineContaining("[Resources]"));
    SceneTrapSystem* system = SceneTrapSystem::Instance();
    ASSERT_NE(system, nullptr);
    // Gives null both when the id is missing and when several traps share it. A dynamic_cast of
    // null is null too, so a missing trap, a duplicate id and a wrong type all end at the one
    // assertion after the casts.
    auto only = [&](const char* id) -> BaseSceneTrap* {
        const auto traps = system->TrapsOf(id);
        return traps.size() == 1 ? traps[0] : nullptr;
    };
    auto* door = dynamic_cast<DoorActiveSceneTrap*>(only("trap-2"));
    auto* turret = dynamic_cast<TurretActivationSceneTrap*>(only("trap-3"));
    auto* spinner = dynamic_cast<SpinnerActiveSceneTrap*>(only("trap-4"));
    auto* saw = dynamic_cast<SawActiveSceneTrap*>(only("trap-5"));
    auto* group = dynamic_cast<GroupActiveSceneTrap*>(only("trap-6"));
    auto* flame = dynamic_cast<FlameTurretActiveSceneTrap*>(only("trap-7"));
    ASSERT_TRUE(door && turret && spinner && saw && group && flame);
    EXPECT_TRUE(door->doorCloseMovingTweener && door->doorOpenMovingTweener && door->todoNearDoorObstacle);
    EXPECT_TRUE(turret->shootPoint);
    EXPECT_FALSE(turret->bulletItem.IsEmpty());
    // The reference is held under another type, so the cast asks whether the component placed in
    // the map also implements the rotator interface. A null reference fails the same check.
    EXPECT_NE(dynamic_cast<Core::IRotator*>(saw->sawRotator.Get()), nullptr);
    EXPECT_NE(dynamic_cast<Core::IRotator*>(spinner->trapRotator.Get()), nullptr);
    EXPECT_TRUE(saw->mainRenderer && saw->defaultMaterial && saw->activeMaterial);
    EXPECT_TRUE(flame->mainRenderer && flame->defaultMaterial && flame->activeMaterial);
    EXPECT_EQ(saw->mainRenderer->sharedMaterial(), saw->defaultMaterial) << "a saw at rest";
    EXPECT_GT(flame->flameDot.damage, 0.0f);
    EXPECT_EQ(spinner->Group(), group);
    EXPECT_EQ(saw->Group(), group);
    // A button names itself to the first of its traps.
    for (BaseActiveSceneTrap* t : {static_cast<BaseActiveSceneTrap*>(door), static_cast<BaseActiveSceneTrap*>(group),
                                   static_cast<BaseActiveSceneTrap*>(flame)})
        EXPECT_EQ(t->Buttons().size(), 1u) << t->gameObject()->name();
    auto* blades = w.FindObjectOfType<SceneTrapDamageCollider>();
    ASSERT_NE(blades, nullptr);
    EXPECT_EQ(blades->trap.Get(), spinner);

    auto* conditionArea = w.FindObjectOfType<BotAI::EnemyInsideColliderBotDecisionCondition>();
    ASSERT_NE(conditionArea, nullptr);
    EXPECT_TRUE(conditionArea->checker);
    auto* passive = w.FindObjectOfType<BotAI::PassiveBotDynamicObstacle>();
    auto* active = w.FindObjectOfType<BotAI::ActiveBotDynamicObstacle>();
    ASSERT_TRUE(passive && active);
    EXPECT_TRUE(passive->navMeshObstacle && active->navMeshObstacle);

    EXPECT_NE(w.FindObjectOfType<WaterSlowDownCollider>(), nullptr);
    auto* push = w.FindObjectOfType<PushCharacterControllerFromInCollider>();
    ASSERT_NE(push, nullptr);
    // Tests the length of the vector, so a push in any direction passes and only a zero push
    // fails.
    EXPECT_GT(glm::length(push->speed), 0.0f);
    auto* label = w.FindObjectOfType<FloorLabelToggle>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->listTextMeshes.size(), 1u);
    auto* start = w.FindObjectOfType<StartGameDamageBotCollider>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->damageCollider);
    EXPECT_GT(start->damage, 0.0f);
    auto* cutter = w.FindObjectOfType<GrassCutterController>();
    ASSERT_NE(cutter, nullptr);
    EXPECT_EQ(cutter->meshRenderers.size(), 3u);

    auto* mobs = w.FindObjectOfType<Quillory::Mobs::MobsSpawnController>();
    ASSERT_NE(mobs, nullptr);
    ASSERT_EQ(mobs->spawnPointsGroups.size(), 2u);
    // Two groups of two points each, four spawn points in all.
    for (const auto& g : mobs->spawnPointsGroups) EXPECT_EQ(g.spawnPoints.size(), 2u);
}

// Each generator of the maps shows the coming of its next pickable on a floor ring: empty at the
// start, filling over the wait the plugin gives, full once the pickable is out.
TEST_P(ShippedMapFurniture, EachPickableGeneratorFillsItsRingWhileItsPickableIsOnTheWay) {
    auto& tw = client->test();
    auto* generators = Quillory::Match::PickableGeneratorsManager::Instance();
    ASSERT_NE(generators, nullptr);
    const auto value = "_Value";
    for (int32_t id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        Quillory::Match::PickableGenerator* g = generators->Find(id);
        ASSERT_NE(g, nullptr);
        auto* ring = dynamic_cast<Quillory::UI::ProgressIndicationShader*>(g->progressIndication.Get());
        ASSERT_NE(ring, nullptr);
        ASSERT_TRUE(ring->material());
        // The generators are driven one after another, and 130 frames pass for each. A ring still
        // at 0 when its turn comes, for example after 390 frames for id 4, shows that it waits for
        // its own Generate call.
        EXPECT_FLOAT_EQ(ring->material()->GetFloat(value), 0.0f);
        // The wait is 2 seconds, or 120 frames. After 60 frames the ring is half full, and after
        // 70 more, 130 in all, the wait is over and the value stays at exactly 1 instead of
        // growing past it.
        g->Generate(100 + id, g->ThrowPosition(), 2.0f);
        tw.Step(60);
        EXPECT_NEAR(ring->material()->GetFloat(value), 0.5f, 0.05f);
        tw.Step(70);
        EXPECT_FLOAT_EQ(ring->material()->GetFloat(value), 1.0f);
    }
}

// Each trap button of the maps shows its cooldown on a floor ring that fills over the cooldown and
// is emptied when the button can be pressed again.
TEST_P(ShippedMapFurniture, EachTrapButtonFillsItsRingOverItsCooldown) {
    auto& tw = client->test();
    SceneTrapSystem* system = SceneTrapSystem::Instance();
    ASSERT_NE(system, nullptr);
    const auto value = "_Value";
    for (const char* id : {"trap-0", "trap-2", "trap-6", "trap-7"}) {
        SCOPED_TRACE(id);
        const auto traps = system->TrapsOf(id);
        ASSERT_EQ(traps.size(), 1u);
        auto* trap = dynamic_cast<BaseActiveSceneTrap*>(traps[0]);
        ASSERT_TRUE(trap && trap->Buttons().size() == 1u);
        ActivateTrapButton* button = trap->Buttons()[0];
        auto* ring = dynamic_cast<Quillory::UI::ProgressIndicationShader*>(button->cooldownProgress.Get());
        ASSERT_NE(ring, nullptr);
        ASSERT_TRUE(ring->material());
        EXPECT_FLOAT_EQ(ring->material()->GetFloat(value), 0.0f);
        // Starts the cooldown directly, without a player pressing the button.
        button->SetTrapActive(false);
        // Half the cooldown in frames: seconds times 60, divided by two. A cooldown of 10 seconds
        // would give 300 frames here, then 310 more below, 610 against the 600 needed. The 10
        // extra frames also cover what the casts to int cut off.
        tw.Step(static_cast<int>(button->cooldownTimer * 30.0f));
        EXPECT_NEAR(ring->material()->GetFloat(value), 0.5f, 0.05f);
        tw.Step(static_cast<int>(button->cooldownTimer * 30.0f) + 10);
        EXPECT_FALSE(button->IsActive());
        // Unlike a generator's ring, which stays at 1 when its wait is over, this one goes back to
        // 0.
        EXPECT_FLOAT_EQ(ring->material()->GetFloat(value), 0.0f);
    }
}

// Runs each of the three parameterised tests once per map, six tests in all.
INSTANTIATE_TEST_SUITE_P(Maps, ShippedMapFurniture,
                         ::testing::Values(ShippedMap{"Tutorial_battle", GameMode::BattleRoyaleTraining},
                                           ShippedMap{"BattleRoyale_aership2_final2", GameMode::BattleRoyale}),
                         [](const ::testing::TestParamInfo<ShippedMap>& info) {
                             // The map name becomes the end of the test's name. GoogleTest accepts
                             // only letters, digits and underscores there and needs the names to
                             // be unique, so a new map must keep to that.
                             return std::string(info.param.map);
                         });

// The airship map's sky and deck: the clouds read their mesh and material documents and draw on a
// drawn frame only; the deck's planks, plain static meshes, are combined into batches at start.
TEST(AirshipMapDecor, TheCloudsDrawTheirMeshOnDrawnFramesAndTheDeckIsBatchedAtStart) {
    auto client = LoadMap({"BattleRoyale_aership2_final2", GameMode::BattleRoyale});
    auto& tw = client->test();
    EXPECT_FALSE(tw.HasLineContaining("[Resources]"));
    auto* clouds = tw.world().FindObjectOfType<Quillory::CloudsGenerator>();
    ASSERT_NE(clouds, nullptr);
    ASSERT_TRUE(clouds->mesh && clouds->material);
    EXPECT_EQ(clouds->mesh->name, "CloudPuff");
    EXPECT_GT(clouds->mesh->triangles.size(), 0u);
    // One matrix per cloud of the population.
    EXPECT_EQ(clouds->matrices().size(), static_cast<size_t>(clouds->population));
    auto& rec = Render::RenderRecord::Current();
    // Drops any draws recorded earlier, so what the list holds below comes from the frames stepped
    // in this test.
    rec.instancedDraws.clear();
    tw.Step(2);
    EXPECT_TRUE(rec.instancedDraws.empty()) << "a headless frame draws no clouds";
    Render::FrameDrawing::SetDrawing(true);
    tw.Step();
    // Drawing is switched on for a single frame and off again before the next assertion, which
    // could leave the test early and would otherwise leave the switch on.
    Render::FrameDrawing::SetDrawing(false);
    ASSERT_FALSE(rec.instancedDraws.empty());
    EXPECT_EQ(rec.instancedDraws.back().mesh, clouds->mesh);

    auto* deck = tw.world().FindObjectOfType<Fieldhaven::Brackwise::TechArt::ZTMB_Static>();
    ASSERT_NE(deck, nullptr);
    size_t planks = 0;
    // The batches made at start are still in the record, since only the instanced draws were
    // cleared. The planks may be spread over several batches, say 6 and 4, so the members are
    // summed over those whose root is the deck.
    for (const auto& batch : rec.staticBatches)
        if (batch.root.Get() == deck->gameObject()) planks += batch.members.size();
    EXPECT_EQ(planks, 10u);
}

}  // namespace
