/*
 * Loads the training map offline, runs three frames and checks its shrinking zone and its strikes
 * controller. Both are reached through their singletons once the load has placed them. The zone
 * needs its scenario selected before it is started, and then moves as frames are stepped at 60 to
 * the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/scene/SceneLoader.h"
#include "match/world/BattleRoyaleAreaDamageController.h"
#include "matchbase/BattleRoyaleVaneZone.h"
#include "matchbase/BattleRoyaleZone.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::Match::BattleRoyaleZone;
using Quillory::Match::GameMode;

// The training map as the executable loads it: its zone and the hazards placed in it.
class TrainingMapWorld : public ::testing::Test {
protected:
    std::unique_ptr<Testing::ClientWorld> client;
    void SetUp() override {
        Testing::ClientWorld::Options offline;
        offline.offline = true;
        client = std::make_unique<Testing::ClientWorld>(offline);
        auto& tw = client->test();
        auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
        training->GameMode = GameMode::BattleRoyaleTraining;
        training->Map = "Tutorial_battle";
        training->TeamSize = 1;
        ASSERT_TRUE(client->LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(training), "Tutorial_battle"));
        tw.Step(3);
    }
};

TEST_F(TrainingMapWorld, TheZoneShrinksThroughTheMapsScenario) {
    auto& tw = client->test();
    BattleRoyaleZone* zone = BattleRoyaleZone::Instance();
    EXPECT_FALSE(tw.HasLineContaining("[Resources]"));
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(tw.HasLineContaining("unknown component"));
    // Makes sure that index 0, selected below, exists.
    ASSERT_GE(zone->ScenarioCount(), 1);
    EXPECT_FLOAT_EQ(zone->Radius(), 22);
    EXPECT_TRUE(zone->links.isOfflineMode && zone->links.roundInProgress && zone->links.currentMode);
    zone->SelectScenario(0);
    EXPECT_FALSE(zone->GetFinalZonePoints(Quillory::Match::PointOfInterestType::Control).empty());
    zone->StartZone();
    // 1260 frames are 21 seconds, one second past the end of the move, so the radius has settled
    // at 14, down from 22, while the stage index is still 0.
    tw.Step(21 * 60);  // the first move ends after 20 s
    EXPECT_EQ(zone->CurrentStageIndex(), 0);
    EXPECT_NEAR(zone->Radius(), 14, 0.01);
    EXPECT_NEAR(zone->CurrentCenter().x, 2, 0.01);
    // Along x alone the point lies 18 from the centre at 2, more than the radius of 14.
    EXPECT_TRUE(zone->IsOutside(glm::vec3(20, 0, 0)));

    auto* vane = tw.world().FindObjectOfType<Quillory::Match::BattleRoyaleVaneZone>();
    ASSERT_NE(vane, nullptr);
    EXPECT_TRUE(vane->Shown());
}

TEST_F(TrainingMapWorld, TheStrikesControllerIsPlacedButTrainingHasNoStrikes) {
    auto* strikes = Quillory::Match::BattleRoyaleAreaDamageController::Instance();
    ASSERT_NE(strikes, nullptr);
    // With these three references set, the refusal to schedule below cannot be put down to one of
    // them being absent.
    EXPECT_TRUE(strikes->view && strikes->damageObject && strikes->explosionOnDamage);
    strikes->StartStrikes();
    EXPECT_FALSE(strikes->IsScheduling());
}

}  // namespace
