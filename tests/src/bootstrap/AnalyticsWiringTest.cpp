/*
 * Checks that Bootstrap::SetUpWorld connects the in-house analytics to the rest of the client: the
 * manager list, sign-in, window times, match start, matchmaking and the mode window. Each test
 * sets up its own TestWorld, then calls an installed link or raises the event that should trigger
 * it. Events are not posted anywhere here; they are read back from the pending commands of
 * ProgressSyncManager. The tests that read them initialize Storager and replace the
 * isFullySynchronized hook before sending anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"
#include "bootstrap/Bootstrap.h"
#include "core/scene/Loader.h"
#include "devtools/FPSCounter.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/screens/GameModesUI.h"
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

// QUIL_SOURCE_DIR has to be defined by the build as a string, so the assets are found whatever the
// working directory is.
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
    // The game server is chosen before the manager runs, because the document and the endpoint
    // checked below depend on it.
    Bootstrap::UseGameServer("http://127.0.0.1:5/");
    // Switched off first, so that IsEnabled() being true later shows that starting the manager
    // turned it on.
    InhouseAnalytics::Instance().SetEnabled(false);
    // Runs just the analytics entry of the registered managers; the others stay unstarted. If no
    // entry has this name, nothing runs here.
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
    // This event is a command of its own, with "eid" directly under "p". The batches unpacked in
    // the search test hold a list of commands under "p" and "c" instead.
    const auto& step = (*pending.back().message)["p"];
    EXPECT_EQ(step["eid"], 10);
    EXPECT_EQ(step["params"], (Engine::Json{{"ip1", 0}, {"sp1", "EndMatch_1"}, {"sp2", ""}}));
    ASSERT_TRUE(Quillory::SignInNeighbours::Current().addAnalyticsParameters);
    // The link writes into the object it is given, so the parameters are read from the same
    // payload afterwards.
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
    // The second argument becomes the tag, not the third: "Profile" is kept and "Shop" is not.
    // This is checked before the lobby is loaded.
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
    // A second match start in the same world must reuse the overlay. The lookup by type returns a
    // single object and could not show a duplicate, so the root objects are counted by name.
    Quillory::Match::GameController::S().matchStarted.Raise();
    int overlays = 0;
    for (auto* root : tw.world().RootObjects()) overlays += root->name() == "FPSCounter" ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    const auto& counters = Quillory::Analytics::AnalyticsEvents::GetHooks().matchCounters;
    // Two separate conditions: the hook itself must be set, and calling it must give an empty
    // result while no mode controller exists.
    ASSERT_TRUE(counters);
    EXPECT_FALSE(counters());  // no mode controller: the events send -1
}

// The matchmaking's funnel step and stopped search, and the first opening of a mode slot, reach the
// in-house analytics as their catalogue events.
TEST(AnalyticsWiring, TheSearchAndTheModeWindowSendTheirEvents) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
    ASSERT_TRUE(InhouseAnalytics::Instance().IsEnabled());
    Quillory::ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };
    auto mode = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    mode->GameMode = Quillory::Match::GameMode::BattleRoyale;
    mode->Map = "BattleRoyale_aership2_final2";
    mode->TeamSize = 1;
    mode->PlayersCount = 10;
    // The selection has to be in place before StartSearch. Despite the setter's name, it is given
    // a battle-royale slot here.
    Quillory::Modes::GlobalGameModeInfo::SetGemsGrabSelection(mode);
    // Collects the analytics events from all pending batches, oldest first, so back() is the
    // latest one queued. It builds a new list on each call and leaves the pending commands as they
    // are.
    auto sent = [] {
        std::vector<Engine::Json> events;
        // Each batch's analytics commands carry their event under "p".
        for (const auto& pending : Quillory::ProgressSyncManager::Instance().PendingCommands()) {
            if (!pending.message) continue;
            // The defaults turn a message without "p" or "c" into an empty list, so other kinds of
            // commands are passed over without a failure.
            for (const auto& c : pending.message->value("p", Engine::Json::object()).value("c", Engine::Json::array())) {
                if (c.value("p", Engine::Json::object()).contains("eid")) events.push_back(c["p"]);
            }
        }
        return events;
    };

    Quillory::MatchmakingController::StartSearch();
    ASSERT_TRUE(Quillory::MatchmakingController::IsSearching());
    auto events = sent();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["eid"], 10);
    EXPECT_EQ(events.back()["params"]["sp1"], "StartFinding_1");
    Quillory::MatchmakingController::Stop();
    events = sent();
    ASSERT_FALSE(events.empty());
    // Earlier events may still be pending, so a non-empty list proves little; the id does. If Stop
    // sent nothing, back() would still be the funnel step with id 10.
    EXPECT_EQ(events.back()["eid"], 33);

    const auto& opened = Quillory::GameModesSelection::GameModesUI::GetLinks().sendGameModeOpened;
    ASSERT_TRUE(opened);
    // As the cell's first opening sends it: inside its batch.
    Quillory::ProgressSyncManager::Instance().BeginChanges(Quillory::ProgressOperation::GameModeOpened);
    opened(1, "BattleRoyaleDuo", {"BattleRoyale", "GemsGrab"});
    Quillory::ProgressSyncManager::Instance().EndChanges();
    events = sent();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["eid"], 38);
    // Searches the whole event as text, so the check does not depend on which parameter carries
    // the mode name.
    EXPECT_NE(events.back().dump().find("BattleRoyaleDuo"), std::string::npos) << events.back().dump();
}

}  // namespace
