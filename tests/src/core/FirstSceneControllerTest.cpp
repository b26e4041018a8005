/*
 * Walks the start-up scene through its branches: expansion file present, permission granted,
 * permission refused and explanation window absent. The controller looks for the file first, asks
 * for storage permission where the system needs it, requests the download, then polls until the
 * file exists and loads the Loader scene. The fixture replaces window, device and services with
 * fakes, and each test sets their answers before Start and then steps frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/scene/FirstSceneController.h"
#include "core/scene/IStorageExplanationWindow.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AndroidDevice.h"
#include "platform/services/ExpansionFileDownloader.h"
#include "platform/services/RuntimePermissions.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using Core::FirstSceneController;

namespace {

struct Window : Core::IStorageExplanationWindow {
    std::function<void()> onContinue;
    int shown = 0;
    void SetContinueCallback(std::function<void()> cb) override { onContinue = std::move(cb); }
    // Only calls that show the window are counted, so the number tells how many rounds of
    // explanation there were.
    void SetVisibiliity(bool v) override { shown += v ? 1 : 0; }
    void Press() {
        // The callback is moved out before it runs, because running it may install the next one;
        // otherwise the function would be replaced while it is executing.
        auto cb = std::move(onContinue);
        if (cb) cb();
    }
};

class FirstSceneTest : public ::testing::Test {
protected:
    FirstSceneTest() {
        // The Loader scene needs a file under the data root, or the final scene change would have
        // nothing to load.
        dir_.Write("scenes/Loader.json", R"({"objects":[]})");
        tw_.world().resources().SetDataRoot(dir_.path());
        obb_ = (dir_ / "main.obb").string();
        Services::ExpansionFileDownloader::Get()->mainObbPath = obb_;
        // The hook reads hasWindow_ when it is called, so a test can still clear the flag after
        // the fixture has been built.
        FirstSceneController::Hooks().storageExplanation = [this]() -> Core::IStorageExplanationWindow* {
            return hasWindow_ ? &window_ : nullptr;
        };
        FirstSceneController::Hooks().initPurchaseController = [this] { ++purchaseInits_; };
    }
    void Start() { Engine::GameObject::Create("First")->AddComponent<FirstSceneController>(); }
    // The stream is a temporary, so the file is written and closed by the end of the statement and
    // complete for the next poll.
    void CreateObb() { std::ofstream(obb_) << "obb"; }
    std::string Active() { return tw_.world().Scenes().GetActiveScene().name; }
    Services::RuntimePermissions& Perms() { return Services::RuntimePermissions::Current(); }
    int Fetches() { return Services::ExpansionFileDownloader::Get()->fetchRequests; }

    Testing::TempDir dir_;
    std::string obb_;
    Window window_;
    bool hasWindow_ = true;
    int purchaseInits_ = 0;
    // Declared last and so destroyed first: the window, counter and directory that the hooks and
    // the controller use outlive the world.
    Testing::TestWorld tw_;
};

}  // namespace

TEST_F(FirstSceneTest, PresentExpansionFileSkipsPermissionAndFetch) {
    CreateObb();
    Start();
    tw_.Step(2);
    EXPECT_EQ(Active(), "Loader");
    EXPECT_EQ(purchaseInits_, 1);
    EXPECT_TRUE(Perms().requests.empty());
    EXPECT_EQ(Fetches(), 0);
    EXPECT_TRUE(tw_.HasLineContaining("Breaking... OBB already exists: '" + obb_ + "'"));
}

TEST_F(FirstSceneTest, OldAndroidFetchesAtOnceAndPollsUntilTheFileExists) {
    // Android asks for permissions at run time from API level 23 on, so at 22 the download starts
    // without a request.
    Services::AndroidDevice::Current().sdkInt = 22;
    Start();
    tw_.Step();
    EXPECT_TRUE(Perms().requests.empty());
    EXPECT_EQ(Fetches(), 1);
    // The download was requested but no file appears, so sixty further frames must not load the
    // scene.
    tw_.Step(60);
    EXPECT_EQ(Active(), "");  // still polling
    CreateObb();
    ASSERT_TRUE(tw_.StepUntil([&] { return Active() == "Loader"; }, 60));
    EXPECT_EQ(window_.shown, 0);
}

TEST_F(FirstSceneTest, GrantAtFirstRequestNeedsNoWindow) {
    Start();
    tw_.Step(3);
    EXPECT_EQ(Perms().requests, (std::vector<std::string>{FirstSceneController::StoragePermission}));
    EXPECT_EQ(window_.shown, 0);
    EXPECT_EQ(Fetches(), 1);
    EXPECT_TRUE(tw_.HasLineContaining("firstRequestFuture.Result: True"));
}

TEST_F(FirstSceneTest, RefusalShowsTheWindowAndFinalRefusalOpensSettings) {
    // The answers are used up one per request. The first two refusals come while a rationale may
    // still be shown, so pressing the button leads to another request, not to the settings.
    Perms().answers = {false, false, false};
    Perms().shouldShowRationale = true;
    Start();
    tw_.Step(3);
    // This stops the test if no window came up, since pressing the button afterwards would mean
    // nothing.
    ASSERT_EQ(window_.shown, 1);
    EXPECT_EQ(Fetches(), 0);
    window_.Press();  // asks again; refused again
    tw_.Step(3);
    EXPECT_EQ(Perms().requests.size(), 2u);
    ASSERT_EQ(window_.shown, 2);
    Perms().shouldShowRationale = false;  // refused for good: this round was chosen before
    window_.Press();
    tw_.Step(3);
    EXPECT_EQ(Perms().requests.size(), 3u);
    ASSERT_EQ(window_.shown, 3);
    // The third request was still made, because the flag changed after that round had been set up;
    // only the next press leads to the settings.
    EXPECT_EQ(Perms().settingsOpened, 0);
    Perms().granted.insert(FirstSceneController::StoragePermission);  // the player allows it in the settings
    window_.Press();
    tw_.Step(2);
    EXPECT_EQ(Perms().settingsOpened, 1);
    EXPECT_EQ(Fetches(), 1);
}

TEST_F(FirstSceneTest, MissingWindowQuits) {
    // No refusal is scripted, so it is the absent window alone that makes the application quit
    // within the first step.
    hasWindow_ = false;
    Start();
    tw_.Step();
    EXPECT_TRUE(tw_.world().IsQuitting());
    EXPECT_TRUE(tw_.HasLine("[A_ppsM_enu] W_aitForS_torageP_ermissionR_equested => StorageExplanation.Instance: null"));
}
