#include <gtest/gtest.h>

#include <memory>

#include "bots/TrapButtonBotTrigger.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "match/world/traps/SpikesActiveSceneTrap.h"
#include "match/world/traps/SpikesSceneTrap.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"

namespace {

using namespace Quillory::Match;

// The training map as the executable loads it: its traps, their button and the grass.
class TrainingMapTraps : public ::testing::Test {
protected:
    std::unique_ptr<Testing::ClientWorld> client;
    void SetUp() override {
        Testing::ClientWorld::Options offline;
        offline.offline = true;
        client = std::make_unique<Testing::ClientWorld>(offline);
        auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
        training->GameMode = GameMode::BattleRoyaleTraining;
        training->Map = "Tutorial_battle";
        training->TeamSize = 1;
        ASSERT_TRUE(client->LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(training), "Tutorial_battle"));
        client->test().Step(3);
    }
};

TEST_F(TrainingMapTraps, TheTrapsRegisterByIdTheirButtonAndBotTriggerAndTheGrassGroupAreLinked) {
    auto& tw = client->test();
    EXPECT_FALSE(tw.HasLineContaining("[Resources]"));
    EXPECT_FALSE(tw.HasLineContaining("unknown component"));
    SceneTrapSystem* system = SceneTrapSystem::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->view);
    const auto spikes = system->TrapsOf("trap-0");
    ASSERT_EQ(spikes.size(), 1u);
    ASSERT_NE(dynamic_cast<SpikesActiveSceneTrap*>(spikes[0]), nullptr);
    ASSERT_EQ(spikes[0]->Buttons().size(), 1u);
    ActivateTrapButton* button = spikes[0]->Buttons()[0];
    ASSERT_EQ(system->Groups.size(), 1u);
    ASSERT_EQ(system->Groups[0].traps.size(), 1u);
    auto* automatic = dynamic_cast<SpikesSceneTrap*>(system->Groups[0].traps[0].Get());
    ASSERT_NE(automatic, nullptr);
    EXPECT_FALSE(automatic->Started()) << "before the match starts";

    // The match start starts the traps, through the mode's link.
    const auto& start = Quillory::Modes::BaseGameModeController::S().defaults.startTraps;
    ASSERT_TRUE(start);
    start();
    EXPECT_TRUE(automatic->Started());

    // The bots read the button through their trigger volume.
    auto* trigger = tw.world().FindObjectOfType<BotAI::TrapButtonBotTrigger>();
    ASSERT_NE(trigger, nullptr);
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
        EXPECT_EQ(patch->grassGroup.Get(), group);
        EXPECT_TRUE(patch->trigger);
        EXPECT_TRUE(patch->links.botEntered && patch->links.botLeft) << "the bots hear their grass";
    }
    EXPECT_EQ(group->grassColliders[1]->listNearbyGrass.size(), 2u);
}

}  // namespace
