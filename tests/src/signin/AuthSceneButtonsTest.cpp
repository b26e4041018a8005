#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationManager.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "signin/AuthSceneController.h"
#include "support/TestWorld.h"
#include "ui/signin/NewVersionBanner.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The sign-in scene on its own, with a game server address nobody answers.
class AuthSceneButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        Bootstrap::UseGameServer("http://127.0.0.1:9");
        ASSERT_TRUE(Quillory::Storager::TryInitialize(
            Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
    }
    Quillory::AuthSceneController& Open() {
        EXPECT_TRUE(tw.world().Scenes().LoadSceneImmediate("AuthorizationScene"));
        tw.Step(2);
        return *Quillory::AuthSceneController::Instance();
    }
    Testing::TestWorld tw;
};

}  // namespace

TEST_F(AuthSceneButtonsTest, GoOfflineLeavesTheOfflineFlagAloneAndABlockedVersionShowsTheUpdateWindow) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked version" : "current version");
        Quillory::PrefsStorage::Instance().SetString(Quillory::VersionBlocker::kBlockedKey, blocked ? "1.0.7" : "");
        auto& scene = Open();
        tw.ClearLogs();
        Core::Defs::SetIsOfflineMode(false);
        scene.U_GoOffline();
        EXPECT_FALSE(Core::Defs::IsOfflineMode());
        EXPECT_EQ(tw.HasLine("Offline mode is not supported"), !blocked);
        EXPECT_EQ(Quillory::UI::NewVersionBanner::IsShown(), blocked);
    }
}

TEST_F(AuthSceneButtonsTest, ReconnectWhileTheVersionIsBlockedNeverSignsIn) {
    Quillory::PrefsStorage::Instance().SetString(Quillory::VersionBlocker::kBlockedKey, "1.0.7");
    auto& scene = Open();
    Quillory::AuthSceneController::ResetSession();
    scene.U_Reconnect();
    tw.Step(3);
    EXPECT_TRUE(Quillory::UI::NewVersionBanner::IsShown());
    EXPECT_EQ(Quillory::AuthorizationManager::Instance().State(), Quillory::AuthorizationStates::Paused);
}
