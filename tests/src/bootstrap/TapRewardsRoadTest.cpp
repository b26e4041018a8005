#include <gtest/gtest.h>

#include <string>

#include "core/scene/SceneLoader.h"
#include "economy/RewardProviderTags.h"
#include "economy/RewardsManager.h"
#include "lobby/LobbyController.h"
#include "lobby/lobbyAvailableTokensView.h"
#include "match/stats/PlayerStatistics.h"
#include "matchbase/GameMode.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Label.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TapRewardsSlot.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/LobbyOnDevServer.h"

namespace {

using Quillory::RewardsManager;
using Stats = Quillory::Match::PlayerStatistics;

bool ServerGot(const Testing::DevServer& server, const std::string& part) {
    for (const auto& e : server.Events("update_progress")) {
        if (e["data"].dump().find(part) != std::string::npos) return true;
    }
    return false;
}

// A client started as the executable starts one: a new player's big chest is locked, so the
// providers exist but offer nothing and send nothing; once the player has played the ranked
// battles the unlocking table asks for, the characters provider stores its rotation and the
// header counts the division tokens still to win.
TEST(TapRewardsRoad, TheProvidersWakeWhenTheBigChestOpens) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start());
    auto& server = road.server;
    auto& client = road.client;
    ASSERT_TRUE(client.Until([] { return RewardsManager::Instance().ProviderNames().size() == 2; }));
    auto& manager = RewardsManager::Instance();
    EXPECT_EQ(manager.ProviderNames().front(), Quillory::RewardProviderTags::kCats);
    EXPECT_EQ(manager.GetAvailableCount(Quillory::RewardProviderTags::kCats), 0);
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    ASSERT_NE(lobby, nullptr);
    auto* view = lobby->gameObject()->GetComponentInChildren<Quillory::Lobby::lobbyAvailableTokensView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->divTokensLocker->activeInHierarchy());
    client.Until([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(ServerGot(server, R"("id":26)"));  // no TapRewardsUpdate while locked

    Stats::Set(Stats::RankedBattles, 5);  // the "DivChest" count of the shipped table
    auto* tap = Quillory::ProgressSlotRegistry::GetAs<Quillory::TapRewardsSlot>(Quillory::ProgressSlotId::TapRewards);
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(client.Until([&] { return tap->SelectedCats() && !tap->SelectedCats()->empty(); }));
    EXPECT_GT(tap->CatsUpdateTime(), 0);
    EXPECT_EQ(manager.GetAvailableCount(Quillory::RewardProviderTags::kCats), 1);  // the new player's one cat
    EXPECT_FALSE(view->divTokensLocker->activeInHierarchy());
    EXPECT_NE(view->divTokensLabel->text(), "0");
    ASSERT_TRUE(client.Until([&] { return ServerGot(server, R"("id":26)"); }));
    EXPECT_TRUE(ServerGot(server, R"("ct":)"));
}

// The ranked battle that reaches the unlocking count ends in its match scene, where the lobby's
// chests manager does not live; back in the lobby both providers still wake: the game-slot provider
// stores one entry per slot of the rotation and offers their rewards.
TEST(TapRewardsRoad, AnUnlockInAMatchWakesBothProvidersBackInTheLobby) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start(true));
    auto& server = road.server;
    auto& client = road.client;
    ASSERT_TRUE(client.Until([] { return RewardsManager::Instance().ProviderNames().size() == 2; }));
    auto* tap = Quillory::ProgressSlotRegistry::GetAs<Quillory::TapRewardsSlot>(Quillory::ProgressSlotId::TapRewards);
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->GameSlots());

    auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    training->GameMode = Quillory::Match::GameMode::BattleRoyaleTraining;
    training->Map = "Tutorial_battle";
    training->TeamSize = 1;
    {
        Engine::World::Scope scope(client.world());
        Core::SceneLoader::Instance()->LoadGameMode(Quillory::Modes::GlobalGameModeInfo::ViewOf(training), true);
    }
    ASSERT_TRUE(client.UntilScene("Tutorial_battle", std::chrono::seconds(60)));
    {
        Engine::World::Scope scope(client.world());
        Stats::Set(Stats::RankedBattles, 5);  // as the battle's end counts it, in the match scene
        Core::SceneLoader::Instance()->LoadLobby();
    }
    ASSERT_TRUE(client.UntilLobbyStarted(std::chrono::seconds(60)));
    auto& manager = RewardsManager::Instance();
    ASSERT_TRUE(client.Until([&] { return tap->GameSlots() && !tap->GameSlots()->empty(); }));
    EXPECT_EQ(static_cast<int32_t>(tap->GameSlots()->size()), manager.GetTotalCount(Quillory::RewardProviderTags::kGameSlots));
    EXPECT_EQ(manager.GetAvailableCount(Quillory::RewardProviderTags::kGameSlots), manager.GetTotalCount(Quillory::RewardProviderTags::kGameSlots));
    EXPECT_GT(manager.GetAvailableCount(Quillory::RewardProviderTags::kGameSlots), 0);
    EXPECT_TRUE(tap->SelectedCats() && !tap->SelectedCats()->empty());
    ASSERT_TRUE(client.Until([&] { return ServerGot(server, R"("gs":)"); }));
}

}  // namespace
