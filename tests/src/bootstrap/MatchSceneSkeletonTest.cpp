#include <gtest/gtest.h>

#include <memory>

#include "core/scene/SceneLoader.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/PhotonEventsHandler.h"
#include "match/scene/GameController.h"
#include "match/scene/IMatchModeDriver.h"
#include "match/scene/IMatchSession.h"
#include "platform/engine/Services.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/WorldController.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::Match::GameMode;
using Quillory::Modes::BaseGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

// The match scene in a world started as the executable starts one, loaded for a selection made
// through the mode selection, with nothing wired by hand.
TEST(MatchSceneSkeleton, LoadsForASelectionAndAnswersTheMatchControllersLinks) {
    Testing::ClientWorld::Options offline;
    offline.offline = true;
    Testing::ClientWorld client(offline);
    Testing::TestWorld& tw = client.test();
    auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    training->GameMode = GameMode::BattleRoyaleTraining;
    training->Map = "MatchScene";
    training->AdditionalGameModeOption = 3;
    training->TeamSize = 2;
    ASSERT_TRUE(client.LoadGameMode(GlobalGameModeInfo::ViewOf(training), "MatchScene"));
    tw.Step(3);
    EXPECT_EQ(GlobalGameModeInfo::Selection(), training);
    // The realtime room's plugin parameters read the same selection.
    const auto params = Quillory::Match::PhotonConnectionManager::S().links.modeSelection();
    EXPECT_EQ(params.gameMode, static_cast<int32_t>(GameMode::BattleRoyaleTraining));
    EXPECT_EQ(params.map, "MatchScene");
    EXPECT_EQ(params.additionalOption, 3);
    EXPECT_EQ(params.teamSize, 2);

    auto* gc = Quillory::Match::GameController::Instance();
    auto* mode = BaseGameModeController::Instance();
    auto* spawn = Quillory::Match::SpawnSystemController::Instance();
    auto* world = Quillory::Match::WorldController::Instance();
    ASSERT_TRUE(gc && mode && spawn && world);
    EXPECT_NE(Quillory::Match::InGameTargets::Instance(), nullptr);
    EXPECT_NE(tw.world().FindObjectOfType<Quillory::Match::PhotonEventsHandler>(), nullptr);
    auto& services = Engine::Services::Of(tw.world());
    EXPECT_EQ(services.Get<Quillory::Match::IMatchSession>().CurrentMode(), GameMode::BattleRoyaleTraining);
    EXPECT_FALSE(tw.HasLineContaining("unknown component"));

    // The match controller asked the mode for the first spawn: the mode follows the players'
    // events and reports its score changes to the room plugin. The base mode never becomes ready.
    EXPECT_EQ(mode->ScoreChanged.Count(), 1u);
    ASSERT_TRUE(services.IsBound<Quillory::Match::IMatchModeDriver>());
    EXPECT_FALSE(services.Get<Quillory::Match::IMatchModeDriver>().SpawnPointsReceived());
    EXPECT_FALSE(gc->IsLocalPlayerSpawned());

    // The spawn system of the scene: the training points, and the reconnect road's list.
    spawn->BuildTeamSpawnLists();
    ASSERT_EQ(spawn->SideSpawnLists().count(0), 1u);
    EXPECT_EQ(spawn->SideSpawnLists().at(0)->size(), 6u);
    EXPECT_EQ(spawn->listTeammatesSpawns.size(), 2u);
    EXPECT_TRUE(spawn->listTeammatesSpawns[1]);
    services.Get<Quillory::Match::IMatchModeDriver>().SpawnReconnected("me", 0);
    EXPECT_TRUE(spawn->ReserveSpawnPoint("me", 0));
    EXPECT_FLOAT_EQ(world->CameraBounds().right, 20.0f);
}

}  // namespace
