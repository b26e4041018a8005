#include <gtest/gtest.h>

#include "economy/TokensManager.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/screens/GameModeCellUI.h"
#include "modes/screens/GameModesUI.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "net/ZenithTime.h"
#include "support/ClientWorld.h"
#include "support/LobbyOnDevServer.h"

namespace {

using Quillory::GameModesSelection::GameModeSlotsController;

// A client started as the executable starts one: once it is in the lobby with the server's time,
// the mode slots store their rotation on the server and offer the configured slot.
TEST(ModesLobbyRoad, TheLobbyStoresTheSlotRotationAndOffersTheFirstMatchSlot) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start());
    auto& server = road.server;
    auto& client = road.client;
    ASSERT_NE(GameModeSlotsController::Existing(), nullptr);  // made by the manager initialisation
    // The server's clock, kept from the first scene on, is what the rotation counts days by.
    ASSERT_TRUE(client.Until([] { return Quillory::ZenithTime::IsSynchronized(); }));
    ASSERT_TRUE(client.Until([] { return !GameModeSlotsController::Instance().RotationSlots().empty(); }));
    const auto& controller = GameModeSlotsController::Instance();
    EXPECT_EQ(controller.RotationSlots().size(), 3u);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(controller.StoredRotation(i), 0) << i;
    // A new player has no game-modes item: the lobby offers the first-match slot.
    ASSERT_EQ(controller.CurrentSlots().size(), 1u);
    EXPECT_EQ(controller.CurrentSlots()[0].Info().Name, "First Aeroship");
    ASSERT_TRUE(client.Until([&] {
        for (const auto& e : server.Events("update_progress")) {
            if (e["data"].dump().find(R"("id":29)") != std::string::npos) return true;
        }
        return false;
    }));
    // The matchmaking's boot step ran: its quiet re-authorisation handler is in place.
    EXPECT_TRUE(Quillory::MatchmakingController::S().initialised);

    // Once the game-modes item is owned the rotation is offered: solo and duo battle royale (the
    // duo choosing its spawn zone) and gems grab on its own map, each a scene of the build.
    auto& sync = Quillory::ProgressSyncManager::Instance();
    sync.BeginChanges(Quillory::ProgressOperation::Test);
    Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(1009, 1), nullptr,
                                                  Quillory::ItemObtainSource::None);
    sync.EndChanges();
    ASSERT_EQ(controller.CurrentSlots().size(), 3u);
    EXPECT_TRUE(controller.HasTeamSlot());
    const auto& solo = controller.CurrentSlots()[0].Info();
    const auto& duo = controller.CurrentSlots()[1].Info();
    const auto& gems = controller.CurrentSlots()[2].Info();
    EXPECT_EQ(solo.Name, "BattleRoyaleSolo");
    EXPECT_EQ(duo.Name, "BattleRoyaleDuo");
    EXPECT_EQ(duo.GameMode, Quillory::Match::GameMode::BattleRoyale);
    EXPECT_EQ(duo.TeamSize, 2);
    EXPECT_TRUE(duo.BrSpecificSpawn);
    EXPECT_EQ(duo.Map, "BattleRoyale_aership2_final2");
    EXPECT_EQ(gems.Name, "GemsGrab");
    EXPECT_EQ(gems.GameMode, Quillory::Match::GameMode::GemsGrab);
    EXPECT_EQ(gems.TeamSize, 2);
    EXPECT_EQ(gems.PlayersCount, 4);
    EXPECT_EQ(gems.Map, "GemsGrab_crystal_yard");
    for (const auto& slot : controller.CurrentSlots()) EXPECT_TRUE(slot.Info().IsAvailable) << slot.Info().Name;

    // The first opening of a new slot pays its 5 tokens on top: the stock of tokens that matches
    // can still pay out stays as it was.
    using Quillory::GameModesSelection::GameModesUI;
    ASSERT_TRUE(client.Until([] {
        const auto* window = GameModesUI::Instance();
        return window && window->IsBuilt() && window->Cells().size() == 3u;
    }));
    auto* cell = GameModesUI::Instance()->Cells()[1].Get();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->IsNew());
    auto tokens = [] { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(3001)); };
    const int32_t owned = tokens();
    const int32_t stock = Quillory::TokensManager::Count();
    ASSERT_GT(stock, 0);
    cell->OnClick();
    EXPECT_EQ(tokens(), owned + 5);
    EXPECT_EQ(Quillory::TokensManager::Count(), stock) << "the opening's tokens are not taken from the match stock";
    EXPECT_TRUE(Quillory::TokensManager::CountObtainedTokens()) << "later match tokens count again";
}

}  // namespace
