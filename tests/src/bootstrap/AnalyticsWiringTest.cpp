#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"
#include "bootstrap/Bootstrap.h"
#include "core/scene/Loader.h"
#include "devtools/FPSCounter.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "net/AuthorizationSettings.h"
#include "net/SignInNeighbours.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/WindowsManager.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

using Quillory::Analytics::InhouseAnalytics;
using Quillory::Analytics::InhouseAnalyticsController;
using Quillory::Analytics::ShopVisitAnalytics;

TEST(AnalyticsWiring, TheControllerStartsWithTheManagersAndTakesTheTestSetsDocument) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    // A run against a game server reads the Test set.
    Quillory::AuthorizationSettings::SetAuthorizationUrl(std::string("http://127.0.0.1:5/auth_v2/"));
    Bootstrap::UseGameServer("http://127.0.0.1:5/");
    InhouseAnalytics::Instance().SetEnabled(false);
    for (const auto& e : Core::Loader::Registered().managers) {
        if (e.name == "InhouseAnalytics") e.run();
    }
    tw.Step();
    ASSERT_NE(tw.world().FindObjectOfType<InhouseAnalyticsController>(), nullptr);
    EXPECT_TRUE(InhouseAnalytics::Instance().IsEnabled());
    EXPECT_EQ(InhouseAnalytics::Instance().StorageLimit(), 10);
    EXPECT_EQ(InhouseAnalyticsController::SendDelay(), 30);
    EXPECT_EQ(InhouseAnalyticsController::Url(), "http://127.0.0.1:5/event_stat_add_pl.php");
    // The socket sign-in's payload carries the common parameters.
    Engine::Json payload = Engine::Json::object();
    ASSERT_TRUE(Quillory::Match::PlayerStatistics::GetLinks().analyticsEvent);
    Quillory::ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };  // as after the sign-in
    Quillory::Match::PlayerStatistics::GetLinks().analyticsEvent("EndMatch_1");
    const auto& pending = Quillory::ProgressSyncManager::Instance().PendingCommands();
    ASSERT_FALSE(pending.empty());
    const auto& step = (*pending.back().message)["p"];
    EXPECT_EQ(step["eid"], 10);
    EXPECT_EQ(step["params"], (Engine::Json{{"ip1", 0}, {"sp1", "EndMatch_1"}, {"sp2", ""}}));
    ASSERT_TRUE(Quillory::SignInNeighbours::Current().addAnalyticsParameters);
    Quillory::SignInNeighbours::Current().addAnalyticsParameters(payload);
    EXPECT_EQ(payload["pg"], "Common");
    EXPECT_EQ(payload["ct"], "0/17");
}

TEST(AnalyticsWiring, WindowTimesNameTheShopVisitsOriginAndTheLobbyHoldsTheTimer) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    const auto& report = Quillory::UI::WindowsManager::GetWindowTimeReporter();
    ASSERT_TRUE(report);
    report(4, "Profile", "Shop");
    EXPECT_EQ(ShopVisitAnalytics::LastWindowTag(), "Profile");
    ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate("Lobby"));
    EXPECT_NE(tw.world().FindObjectOfType<ShopVisitAnalytics>(), nullptr);
}

TEST(AnalyticsWiring, AMatchStartBringsTheFrameRateOverlayAndTheMatchAveragesNeedAModeController) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    Quillory::Match::GameController::S().matchStarted.Raise();
    EXPECT_NE(tw.world().FindObjectOfType<Quillory::FPSCounter>(true), nullptr);
    Quillory::Match::GameController::S().matchStarted.Raise();
    int overlays = 0;
    for (auto* root : tw.world().RootObjects()) overlays += root->name() == "FPSCounter" ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    const auto& counters = Quillory::Analytics::AnalyticsEvents::GetHooks().matchCounters;
    ASSERT_TRUE(counters);
    EXPECT_FALSE(counters());  // no mode controller: the events send -1
}

}  // namespace
