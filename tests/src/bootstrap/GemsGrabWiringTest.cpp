/*
 * Builds one world through the composition root over the shipped assets, then checks that the
 * hooks of the mode, the ability controller, the results panel and the stats table are bound.
 * After that it follows the shipped interface from its template to the HUD component, on to the
 * results panel's stats table and finally to the row template which that table names. A broken
 * reference along the way fails the test where it occurs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "abilities/PlayerAbilitiesController.h"
#include "bootstrap/Bootstrap.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "modes/hud/StatsTableController.h"
#include "modes/hud/StatsTableItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

TEST(GemsGrabWiringTest, TheShippedDisplayBuildsAndTheModeReachesItsNeighbours) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    // The lookups below name no world, so this world has to be the current one until the test
    // ends.
    Engine::World::Scope s(tw.world());
    const auto& gg = Quillory::Modes::GemsGrabGameModeController::GgS().defaults;
    EXPECT_TRUE(gg.gameModeUiParent && gg.random01 && gg.throwGem);
    EXPECT_TRUE(Quillory::Abilities::PlayerAbilitiesController::S().defaults.addModeReceiver);
    const auto& results = Quillory::Hud::GemsGrabMatchResultsUI::S().defaults;
    EXPECT_TRUE(results.calculateRewards && results.openRewardWindow && results.rewardWindowOpen && results.disconnect);
    EXPECT_TRUE(Quillory::Hud::StatsTableController::S().defaults.localAccountId);

    auto& res = Engine::Resources::Current();
    const auto t = res.LoadTemplate(Quillory::Modes::GemsGrabGameModeController::kUiTemplate);
    // The pointer checks are assertions because the next step dereferences the pointer; an EXPECT
    // would report the null and carry on into a crash.
    ASSERT_NE(t, nullptr);
    auto* ui = res.Instantiate(*t, nullptr);
    ASSERT_NE(ui, nullptr);
    auto* hud = ui->GetComponent<Quillory::Hud::GemsGrabUI>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->abilitiesUI && hud->roundStartUI && hud->matchResultsUI && hud->deadUI);
    auto* table = hud->matchResultsUI->statsTable.Get();
    ASSERT_NE(table, nullptr);
    // The row's path comes from the instantiated table itself, so a wrong path in the content
    // shows up here.
    const auto row = res.LoadTemplate(table->baseItemTemplate);
    ASSERT_NE(row, nullptr) << table->baseItemTemplate;
    auto* item = res.Instantiate(*row, nullptr)->GetComponent<Quillory::Hud::StatsTableItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->nameLabel && item->killsLabel && item->deathsLabel && item->gemsLabel && item->scoreLabel);
}

}  // namespace
