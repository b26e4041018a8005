/*
 * Runs the shipped sign-in and after-ban scenes without a reachable server and presses their
 * buttons through the same Click path for each. The fixture prepares the world, storage and a
 * coroutine runner; Open then loads the sign-in scene and ButtonOf finds a button by its path
 * under the sign-in interface. Outcomes are read from the sign-in state, the captured log, the
 * shown windows and the active scene. Stored values and hooks that the scene depends on are set
 * before Open, and the log is cleared right before a click whose log line matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AfterBanSceneController.h"
#include "net/AuthorizationManager.h"
#include "net/FirstLaunchInfo.h"
#include "net/OfflineModController.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "signin/AuthSceneController.h"
#include "signin/SignInAccountLinks.h"
#include "support/TestWorld.h"
#include "ui/accounts/StartNewGameWindow.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/NewVersionBanner.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The sign-in scene on its own, with a game server address nobody answers.
class AuthSceneButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        Bootstrap::UseGameServer("http://127.0.0.1:9");
        // A fixed install time gives the key derivation the same input in every test, whatever the
        // clock says.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(
            Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
    }
    // Uses EXPECT for the load because ASSERT returns without a value, which a function returning
    // a reference cannot do. Two frames pass before the controller is looked up.
    Quillory::AuthSceneController& Open() {
        EXPECT_TRUE(tw.world().Scenes().LoadSceneImmediate("AuthorizationScene"));
        tw.Step(2);
        return *Quillory::AuthSceneController::Instance();
    }
    // The path is relative to the sign-in interface, as in "NoNetworkWindow/GoOffline". A missing
    // interface, child or button gives null, which callers assert on before they click.
    Gui::Button* ButtonOf(const Quillory::AuthSceneController& scene, const std::string& path) {
        auto* ui = scene.AuthInterface.Get();
        auto* t = ui ? ui->transform()->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<Gui::Button>() : nullptr;
    }
    Testing::TestWorld tw;
};

}  // namespace

TEST_F(AuthSceneButtonsTest, GoOfflineLeavesTheOfflineFlagAloneAndABlockedVersionShowsTheUpdateWindow) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked version" : "current version");
        // Written before Open, so the scene starts with the stored value already in place.
        Quillory::PrefsStorage::Instance().SetString(Quillory::VersionBlocker::kBlockedKey, blocked ? "1.0.7" : "");
        auto& scene = Open();
        // Cleared after the scene has loaded, so the line checked below can only come from
        // U_GoOffline.
        tw.ClearLogs();
        Core::Defs::SetIsOfflineMode(false);
        scene.U_GoOffline();
        EXPECT_FALSE(Core::Defs::IsOfflineMode());
        // Exactly one of two outcomes is expected: the log line when the version is not blocked,
        // or the update banner when it is. The offline flag stays false in both.
        EXPECT_EQ(tw.HasLine("Offline mode is not supported"), !blocked);
        EXPECT_EQ(Quillory::UI::NewVersionBanner::IsShown(), blocked);
    }
}

TEST_F(AuthSceneButtonsTest, ReconnectWhileTheVersionIsBlockedNeverSignsIn) {
    Quillory::PrefsStorage::Instance().SetString(Quillory::VersionBlocker::kBlockedKey, "1.0.7");
    auto& scene = Open();
    Quillory::AuthSceneController::ResetSession();
    scene.U_Reconnect();
    // A few frames pass so that a sign-in started with a delay would also show up as a state other
    // than Paused.
    tw.Step(3);
    EXPECT_TRUE(Quillory::UI::NewVersionBanner::IsShown());
    EXPECT_EQ(Quillory::AuthorizationManager::Instance().State(), Quillory::AuthorizationStates::Paused);
}

// The shipped scene's window buttons, clicked as a tap would: each reaches its sign-in handler, and
// go-offline only while offline play is offered.
TEST_F(AuthSceneButtonsTest, EveryWindowButtonOfTheShippedSceneReachesItsHandler) {
    using Kind = Quillory::UI::AuthInterfaceController::ProblemKind;
    // Level 5 together with the first-launch mark makes offline play available. Both are set
    // before the scene opens and stay in force until the hook is replaced further down.
    Quillory::OfflineModController::Hooks().playerLevel = [] { return 5; };
    Quillory::FirstLaunchInfo::MarkLaunched();
    auto& scene = Open();
    auto* ui = scene.AuthInterface.Get();
    ASSERT_NE(ui, nullptr);
    struct Window {
        const char* name;
        std::function<void()> show;
        bool offersOffline;
    };
    // The last field says whether the window is expected to carry a working GoOffline button.
    // ReconnectWindow is the one checked for Reconnect alone.
    const std::vector<Window> windows = {
        {"ReconnectWindow", [&] { ui->ShowReconnect(); }, false},
        {"NoNetworkWindow", [&] { ui->ShowProblem(Kind::NoNetworkConnection); }, true},
        {"NoSocketWindow", [&] { ui->ShowProblem(Kind::NoSocketConnection); }, true},
        {"MaintenanceWindow", [&] { ui->ShowProblem(Kind::ServerMaintenance); }, true},
    };
    auto& auth = Quillory::AuthorizationManager::Instance();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const std::string name = w.name;
        // The Reconnect click of the previous round moved the state away from Paused. Without the
        // reset, the check after this round's click would pass even if its button did nothing.
        Quillory::AuthSceneController::ResetSession();
        ASSERT_EQ(auth.State(), Quillory::AuthorizationStates::Paused);
        w.show();
        auto* reconnect = ButtonOf(scene, name + "/Reconnect");
        ASSERT_NE(reconnect, nullptr);
        reconnect->Click();
        EXPECT_NE(auth.State(), Quillory::AuthorizationStates::Paused) << "reconnect starts a sign-in";
        if (!w.offersOffline) continue;
        // The window is shown again because the Reconnect click has just started a sign-in.
        w.show();
        auto* offline = ButtonOf(scene, name + "/GoOffline");
        ASSERT_NE(offline, nullptr);
        tw.ClearLogs();
        offline->Click();
        EXPECT_TRUE(tw.HasLine("Offline mode is not supported"));
        // Not offered: the same button is greyed out and a tap does nothing.
        Quillory::OfflineModController::Hooks().playerLevel = [] { return 1; };
        // The window must be shown again after the level drops to 1, since the test expects the
        // button to reflect the level at the time of showing.
        w.show();
        tw.ClearLogs();
        offline->Click();
        EXPECT_FALSE(tw.HasLine("Offline mode is not supported"));
        // Restores the level for the next window, whose first GoOffline tap is expected to reach
        // the handler.
        Quillory::OfflineModController::Hooks().playerLevel = [] { return 5; };
    }

    // The loader is created before StartNewGame is tapped, as that tap is expected to lead to
    // another scene.
    Engine::GameObject::Create("SceneLoader")->AddComponent<Core::SceneLoader>();
    ui->ShowAccountBlocked();
    auto* contact = ButtonOf(scene, "AccountBlockedWindow/ContactUs");
    auto* startNew = ButtonOf(scene, "AccountBlockedWindow/StartNewGame");
    ASSERT_TRUE(contact && startNew);
    tw.ClearLogs();
    contact->Click();
    EXPECT_TRUE(tw.HasLine("Send email in support is not supported"));
    startNew->Click();
    // The scene change may take several frames, so the loop steps until it happens and gives up
    // after 100. The expectation below then reports a change that never came.
    for (int i = 0; i < 100 && tw.world().Scenes().GetActiveScene().name != "AfterBanScene"; ++i) tw.Step();
    EXPECT_EQ(tw.world().Scenes().GetActiveScene().name, "AfterBanScene");
}

// The after-ban scene as shipped: its close button quits the game.
TEST_F(AuthSceneButtonsTest, TheAfterBanSceneCloseButtonQuits) {
    ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate("AfterBanScene"));
    tw.Step();
    auto* controller = tw.world().FindObjectOfType<Quillory::AfterBanSceneController>();
    // Each lookup passes null on to the next, so the single assertion on the button covers a
    // missing controller, child or component.
    auto* t = controller ? controller->transform()->Find("CloseApp") : nullptr;
    auto* button = t ? t->gameObject()->GetComponent<Gui::Button>() : nullptr;
    ASSERT_NE(button, nullptr);
    // Checked before the click as well, so that the quit can only be the button's doing.
    EXPECT_FALSE(tw.world().IsQuitting());
    button->Click();
    EXPECT_TRUE(tw.world().IsQuitting());
}

// The sign-in's start-new-game question opens the shipped window; its buttons answer it.
TEST_F(AuthSceneButtonsTest, TheStartNewGameQuestionIsAnsweredByTheWindowsButtons) {
    using Answer = Quillory::SignInAccountLinks::NewGameAnswer;
    auto& scene = Open();
    auto* point = scene.AuthInterface.Get()->UpdateBannerPoint.Get();
    ASSERT_NE(point, nullptr);
    for (auto [button, expected] :
         {std::pair{"StayButton", Answer::Stay}, std::pair{"CreateNewButton", Answer::NewGame}}) {
        SCOPED_TRACE(button);
        auto answer = Quillory::SignInAccountLinks::Current().startNewGame(point);
        auto* window = Quillory::UI::StartNewGameWindow::ShownInstance();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->transform()->parent(), point);
        // The question must stay open until a button is tapped; an answer that came back already
        // completed would make the click below prove nothing.
        EXPECT_FALSE(answer.IsCompleted());
        auto* t = window->transform()->Find(button);
        ASSERT_NE(t, nullptr);
        t->gameObject()->GetComponent<Gui::Button>()->Click();
        // No frame is stepped after the click, so the button has to complete the answer within the
        // click itself. Result is read only once that is known.
        ASSERT_TRUE(answer.IsCompletedSuccessfully());
        EXPECT_EQ(answer.Result(), expected);
        // Gives the answered window a frame before the next round asks again and looks up the
        // shown instance.
        tw.Step();
    }
}

// The composition reads the local player's level: a player who has reached level 2 and launched the
// game before may tap go-offline; below that the button stays greyed out.
TEST_F(AuthSceneButtonsTest, GoOfflineIsOfferedFromTheLocalPlayersLevel) {
    using Quillory::OfflineModController;
    Quillory::FirstLaunchInfo::MarkLaunched();
    auto& hooks = OfflineModController::Hooks();
    // The test fills none of these three hooks itself, so they have to come from the fixture's
    // set-up. Calling an empty std::function would throw.
    ASSERT_TRUE(hooks.playerLevel && hooks.isOfflineMode && hooks.restartSession);
    // Trying both values shows that the hook follows the setting rather than returning a constant.
    // Ending on false leaves offline mode off for the rest of the test.
    for (bool offline : {true, false}) {
        Core::Defs::SetIsOfflineMode(offline);
        EXPECT_EQ(hooks.isOfflineMode(), offline);
    }
    const int32_t level = Quillory::Player::MyPlayerInfo::Level();
    // Keeps the count granted below positive: with a minimum of 2 and a starting level of 1, the
    // test adds 2 - 1 = 1 of item 1003.
    ASSERT_LT(level, OfflineModController::MinItemCount);
    EXPECT_FALSE(OfflineModController::IsOfflineAvailable());
    // No server answers in this fixture, so the test itself reports the progress as synchronised
    // before it grants the item.
    Quillory::ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };
    ASSERT_TRUE(Quillory::InventoryManager::Instance().Obtain(
        Quillory::ItemParams::Create(1003, OfflineModController::MinItemCount - level), nullptr,
        Quillory::ItemObtainSource::Dev));
    // Confirms that each unit of item 1003 raised the level by one, leaving the player exactly at
    // the lowest level that qualifies.
    ASSERT_EQ(Quillory::Player::MyPlayerInfo::Level(), OfflineModController::MinItemCount);

    auto& scene = Open();
    scene.AuthInterface.Get()->ShowProblem(Quillory::UI::AuthInterfaceController::ProblemKind::NoNetworkConnection);
    auto* offline = ButtonOf(scene, "NoNetworkWindow/GoOffline");
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->isEnabled());
    tw.ClearLogs();
    offline->Click();
    EXPECT_TRUE(tw.HasLine("Offline mode is not supported"));
}
