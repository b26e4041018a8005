/*
 * Covers when offline play is offered, how its panel reacts to the offline flag and buttons, what
 * counts as a first launch, and when log messages are written. Game state is supplied through
 * replaceable hooks, so no sign-in or server is needed. The offline offer depends on
 * FirstLaunchInfo, which combines a stored launch mark with the player id seen at the start of the
 * run.
 */
#include <gtest/gtest.h>

#include "net/FirstLaunchInfo.h"
#include "net/LogController.h"
#include "net/NetPreferences.h"
#include "net/OfflineModController.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using Quillory::FirstLaunchInfo;
using Quillory::LogController;
using Quillory::OfflineModController;

TEST(OfflineModControllerTest, OfferedFromLevelTwoExceptOnTheFirstLaunch) {
    struct Case {
        int32_t level;
        std::string playerId;
        bool launchedBefore;
        bool offered;
    };
    // Level 1 is too low even for a returning player. At level 2, either a player id or a launch
    // mark is enough: "p1" without a mark is offered, and so is an empty id with one at level 5.
    // With neither, level 2 is still refused as a first launch.
    const std::vector<Case> cases = {
        {1, "p1", true, false}, {2, "p1", false, true}, {5, "", true, true}, {2, "", false, false}, {0, "", false, false},
    };
    for (const auto& c : cases) {
        // Each case needs its own world, since the launch mark and the player id read earlier
        // would otherwise carry over to the next.
        Testing::TestWorld tw;
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1)));
        OfflineModController::Hooks().playerLevel = [&] { return c.level; };
        FirstLaunchInfo::SetLocalPlayerIdSource([&] { return c.playerId; });
        if (c.launchedBefore) FirstLaunchInfo::MarkLaunched();
        EXPECT_EQ(OfflineModController::IsOfflineAvailable(), c.offered) << c.level << " '" << c.playerId << "'";
    }
}

TEST(OfflineModControllerTest, PanelFollowsTheOfflineFlagAndButtons) {
    Testing::TestWorld tw;
    bool offline = true;
    std::vector<std::pair<bool, bool>> restarts;
    OfflineModController::Hooks().isOfflineMode = [&] { return offline; };
    OfflineModController::Hooks().restartSession = [&](bool reset, bool now) { restarts.emplace_back(reset, now); };
    auto* window = Engine::GameObject::Create("window");
    auto* button = Engine::GameObject::Create("button");
    // Hidden first, so the later check proves that the panel's own update switched it on.
    button->SetActive(false);
    auto* panel = Engine::GameObject::Create("panel")->AddComponent<OfflineModController>();
    panel->offlineWindowHolder = window;
    panel->offlineButtonHolder = button;
    EXPECT_EQ(OfflineModController::Instance(), panel);
    tw.Step();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    panel->U_OpenWindow();
    EXPECT_TRUE(window->activeSelf());
    panel->U_CloseWindow();
    EXPECT_FALSE(window->activeSelf());
    panel->U_GoOnline();
    // Going online asks for one restart, with both reset and now set.
    EXPECT_EQ(restarts, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST(FirstLaunchInfoTest, PlayerIdIsReadOncePerRun) {
    Testing::TestWorld tw;
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1)));
    std::string id;
    FirstLaunchInfo::SetLocalPlayerIdSource([&] { return id; });
    // This call reads the id while it is still empty, and that result is kept for the run.
    EXPECT_TRUE(FirstLaunchInfo::IsFirstLaunch());
    id = "p7";  // signing in later in the run does not change the answer
    EXPECT_FALSE(FirstLaunchInfo::HadPlayerIdAtStart());
    FirstLaunchInfo::MarkLaunched();
    // The launch mark is not frozen like the id; setting it changes the answer at once.
    EXPECT_FALSE(FirstLaunchInfo::IsFirstLaunch());
    EXPECT_EQ(Quillory::NetPreferences::Current().TryGetInt32(FirstLaunchInfo::kKey), 1);
}

TEST(LogControllerTest, WritesOnlyWhenDuplicatedToConsole) {
    Testing::TestWorld tw;
    EXPECT_FALSE(LogController::AnyLogEnabled());
    LogController::AddMessage(nullptr, {"a", "b"});
    EXPECT_TRUE(tw.logs().empty());
    // Turning on the log file makes AnyLogEnabled true, but the message still does not reach the
    // console.
    LogController::SetWriteToLogFile(true);
    EXPECT_TRUE(LogController::AnyLogEnabled());
    LogController::AddMessage(nullptr, {"a"});
    EXPECT_TRUE(tw.logs().empty());
    LogController::SetDuplicateToConsole(true);
    LogController::AddMessage(nullptr, {"a", "b"});
    // The null first argument leaves the brackets empty, and the parts are joined without a
    // separator.
    EXPECT_TRUE(tw.HasLine("[WebSocket] [] ab]"));
    const std::string text = "x";
    EXPECT_EQ(LogController::ColorEvent(&text), "x");
    EXPECT_EQ(LogController::ColorEvent(nullptr), "");
}
