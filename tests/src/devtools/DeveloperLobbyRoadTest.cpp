/*
 * Brings a whole client to the lobby against a local server and checks that the lobby's start
 * switches on the log console and creates the bot panel. A logged line must then reach the console
 * with its colour tags converted, and the log file must exist.
 */
#include <gtest/gtest.h>

#include "devtools/BotsSettingsUI.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/DevLobbyTools.h"
#include "devtools/DevtoolsModule.h"
#include "devtools/LogFiles.h"
#include "devtools/LogWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

// The developer build's lobby against the local game server: the log console and the bot panel.
TEST(DeveloperLobbyRoad, TheLobbyShowsTheConsoleThatCapturesConvertedLinesAndTheBotPanel) {
    // The folder is declared first and the client last, so the client is torn down first and the
    // folder outlives both users of it.
    Testing::TempDir dir{"quil-devlobby"};
    Testing::DevServer server({"--game", "--data", (dir.path() / "server").string()});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options o;
    o.server = &server;
    o.dataFolder = dir.path() / "client";
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    // The lobby's start brings the console and the panel.
    ASSERT_TRUE(client.Until([] { return Quillory::LogWindow::Enabled(); }));
    EXPECT_NE(client.world().FindObjectOfType<Quillory::BotsSettingsUI>(true), nullptr);
    auto* window = Quillory::LogWindow::Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Quillory::LogWindow::Enabled());
    Engine::Debug::Log("<color=yellow>probe</color>");
    // Fatal on purpose: calling back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(window->Entries().empty());
    EXPECT_EQ(window->Entries().back().fullString, "[FFFF00]probe[-]");
    EXPECT_TRUE(std::filesystem::exists(Quillory::LogFiles::Instance().FilePath()));
}

}  // namespace
