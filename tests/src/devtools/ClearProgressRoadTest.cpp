/*
 * Runs a whole client against a local game server, brings it to the lobby and checks both outcomes
 * of DevTools::ClearProgress. Each test plants one value in the encrypted store and one in the
 * plain preferences, then looks at whether they survived, whether the application quits and what
 * the server reports. The local wipe depends on the server's answer, so a refusal must leave
 * everything as it was.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "devtools/DevTools.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "tutorial/TutorialSystem.h"

namespace {

using Quillory::DevTools;

// The progress clearing of a signed-in client in the lobby against the local game server.
class ClearProgressRoad : public ::testing::Test {
protected:
    ClearProgressRoad() : server({"--game", "--data", (dir / "server").string()}) {}
    // Checked here because ASSERT cannot be used in the constructor; a failure in SetUp keeps the
    // test body from running.
    void SetUp() override { ASSERT_TRUE(server.Running()); }
    Testing::ClientWorld::Options Options() {
        Testing::ClientWorld::Options o;
        o.server = &server;
        o.dataFolder = dir / "client";
        return o;
    }
    static void PutLocalData() {
        Quillory::PrefsStorage::Instance().SetString("dev_probe", "kept");
        Engine::PlayerPrefs::Current().SetInt("dev_probe_plain", 7);
    }

    // Must be declared before the server: members are built in this order, and the server's
    // arguments use the folder's path. Destruction runs in reverse, so the folder outlives the
    // server.
    Testing::TempDir dir{"quil-clear"};
    Testing::DevServer server;
};

TEST_F(ClearProgressRoad, ARefusalKeepsTheLocalDataAndTheApplicationOpen) {
    // The reply is arranged before the client starts, so it is in place when the clear request
    // arrives.
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "progress_clear_reply"}, {"err_code", 500}}));
    Testing::ClientWorld client(Options());
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    PutLocalData();
    DevTools::ClearProgress(true, true);
    ASSERT_TRUE(server.WaitEvents("_clear_progress", 1, std::chrono::seconds(20)));
    // The condition is never true, so this simply runs the client for 500 ms and gives a wrong
    // wipe or quit time to show.
    client.Until([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(client.world().IsQuitting());
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty("dev_probe"), "kept");
    EXPECT_EQ(Engine::PlayerPrefs::Current().GetInt("dev_probe_plain"), 7);
    EXPECT_FALSE(DevTools::IsTutorialResetToPlaytest());
    EXPECT_FALSE(DevTools::IsDevOpenMeta());
    EXPECT_TRUE(server.Reports("progress_cleared").empty());
}

TEST_F(ClearProgressRoad, AnAcceptedClearWipesBothSidesWritesTheFlagsAndQuits) {
    Testing::ClientWorld client(Options());
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    PutLocalData();
    Engine::PlayerPrefs::Current().SetString(DevTools::kNameToRestoreKey, "Earlier");
    DevTools::ClearProgress(true, false);
    ASSERT_TRUE(client.Until([&] { return client.world().IsQuitting(); }, std::chrono::seconds(25)));
    ASSERT_TRUE(server.WaitReport([](const Engine::Json& r) { return r["type"] == "progress_cleared"; }, std::chrono::seconds(5)));
    EXPECT_FALSE(Quillory::PrefsStorage::Instance().HasString("dev_probe"));
    EXPECT_FALSE(Engine::PlayerPrefs::Current().HasKey("dev_probe_plain"));
    // Not a playtest: the deletion removed the kept name and no meta flag is written.
    EXPECT_FALSE(Engine::PlayerPrefs::Current().HasKey(DevTools::kNameToRestoreKey));
    EXPECT_FALSE(DevTools::IsDevOpenMeta());
    // The key exists although its flag reads false: the false is written out, not left absent.
    EXPECT_TRUE(Engine::PlayerPrefs::Current().HasKey(DevTools::kResetToPlaytestKey));
    EXPECT_FALSE(DevTools::IsTutorialResetToPlaytest());
}

}  // namespace
