#include <gtest/gtest.h>

#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"
#include "lobby/LobbyController.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/IMatchEndService.h"
#include "platform/engine/Services.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassManagerUi.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

using namespace Quillory;

// A signed-in player past the pass's battle count: the start-up made the manager, the shipped
// document's running season is chosen, the lobby's season-start banner starts it, and a rewarded
// match end through the real reward path pays pass tokens (6001) that raise the pass level.
TEST(BattlePassServerRoad, ARewardedMatchRaisesThePassLevel) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilLobbyStarted());
    auto* manager = BattlePassManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ItemEnvironment::Current().battlePass, manager);
    EXPECT_TRUE(Lobby::LobbyController::GetLinks().rearmBattlePassBanner);
    // A new player is below the pass's battle count: no season.
    EXPECT_FALSE(manager->IsUnlocked());
    EXPECT_EQ(manager->Season(), nullptr);

    {
        auto& sync = ProgressSyncManager::Instance();
        sync.BeginChanges(ProgressOperation::Test);
        Match::PlayerStatistics::Set(Match::PlayerStatistics::RankedBattles, 3);
        sync.EndChanges();
    }
    ASSERT_TRUE(client.Until([&] { return manager->IsSeasonRunning(); })) << manager->CanStartSeason();
    EXPECT_EQ(manager->SeasonNumber(), 1);
    EXPECT_EQ(manager->SeasonName(), std::optional<std::string>("Season of the Whiskers"));
    EXPECT_EQ(manager->Level(), 1);
    const int32_t tokens = manager->Tokens();

    using Modes::BattleRoyaleGameModeController;
    using Modes::ScoreType;
    BattleRoyaleGameModeController::ScoreTable scores;
    scores[MyPlayerInfo::PlayerId()][ScoreType::CommonScore].amount = 1;
    Engine::Services::Of(client.world()).Get<Modes::IMatchEndService>().EndOfMatch(Match::MatchResult::Victory, 0, 1, scores);
    ASSERT_TRUE(client.Until([] {
        auto* ui = BattleRewardUI::Instance();
        return ui && BattleRewardUI::IsShown() && ui->RevealFinished();
    }));
    // The shipped tables: place 1 pays 10 pass tokens; level 2 costs 10.
    ASSERT_TRUE(client.Until([&] { return manager->Level() == 2; })) << manager->Level() << " " << manager->Tokens();
    EXPECT_EQ(manager->Tokens(), tokens);
    EXPECT_EQ(manager->NextLevelTokens(), 10);
    auto* slot = ProgressSlotRegistry::GetAs<BattlePassSlot>(ProgressSlotId::BattlePass);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->IsActive());
    EXPECT_EQ(slot->CurrentSeason(), 1);
}
