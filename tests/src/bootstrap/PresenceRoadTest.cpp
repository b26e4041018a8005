/*
 * Runs a real client against a local development server and checks that the player's online status
 * agrees on both sides. The tests change what the player is doing, read the client's own status
 * directly, then poll the server, since its copy catches up only after a message arrives.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"
#include "social/friends/OnlineStatusService.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TestGrants.h"

namespace {

using Quillory::Friends::OnlineStatus;
using Quillory::Friends::OnlineStatusService;

// The presence the local server holds for the player, or -1.
int32_t ServerStatus(Testing::DevServer& server, const std::string& player) {
    // A refused command, an absent report and an unlisted player all give -1. That matches none of
    // the statuses the tests wait for (3, 6, 7), so a poll simply tries again.
    if (!server.Command({{"cmd", "friends_state"}})) return -1;
    const auto reports = server.Reports("friends");
    if (reports.empty()) return -1;
    const auto& online = reports.back()["online"];
    return online.contains(player) ? online[player].get<int32_t>() : -1;
}

// A signed-in client in the lobby of the local server.
class PresenceRoad : public ::testing::Test {
protected:
    static Testing::ClientWorld::Options Options(const Testing::DevServer& server) {
        Testing::ClientWorld::Options options;
        options.server = &server;
        return options;
    }
    // A failed assertion here keeps the test body from running. The player id is read last, once
    // the lobby has started.
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        ASSERT_TRUE(client.LoadFirstScene());
        ASSERT_TRUE(client.UntilLobbyStarted());
        me = Quillory::MyPlayerInfo::PlayerId();
    }
    // Declared before the client, which is given a pointer to it: members are built in this order
    // and destroyed in reverse, so the server outlives the client.
    Testing::DevServer server{{"--game"}};
    Testing::ClientWorld client{Options(server)};
    std::string me;
};

// A signed-in client reports InLobby in full on its authorisation, and InGame once a match scene loads.
TEST_F(PresenceRoad, TheLobbyIsInLobbyAndAMatchSceneIsInGame) {
    ASSERT_NE(OnlineStatusService::Existing(), nullptr);
    EXPECT_EQ(OnlineStatusService::Existing()->Own(), OnlineStatus::InLobby);
    ASSERT_TRUE(client.Until([&] { return ServerStatus(server, me) == 3; }));

    auto* loader = Core::SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    loader->LoadMatchScene(true);
    // Read with no wait after the load call, so the client's own status must change within that
    // call.
    EXPECT_EQ(OnlineStatusService::Existing()->Own(), OnlineStatus::InGame);
    EXPECT_TRUE(client.Until([&] { return ServerStatus(server, me) == 7; }));
}

// The clans window stands for the clans slide: opened without a clan the player stays InLobby;
// with the player's clan InClan after the delay; closed, InLobby again.
TEST_F(PresenceRoad, TheClansWindowWithTheOwnClanIsInClan) {
    using namespace Quillory::Clans;
    Testing::GrantClansLevel();
    ASSERT_TRUE(client.Until([] { return ClansController::Instance() && ClansController::Instance()->IsReady(); }));
    auto* status = OnlineStatusService::Existing();
    ASSERT_NE(status, nullptr);

    ClansMainWindow::Open();
    ASSERT_TRUE(ClansMainWindow::IsOpen());
    // Four seconds of real time pass with the client kept going, so a delayed switch to InClan
    // would show up in the next check. The 30 seconds are only an upper limit.
    const auto past = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    client.Until([&] { return std::chrono::steady_clock::now() > past; }, std::chrono::seconds(30));
    EXPECT_EQ(status->Own(), OnlineStatus::InLobby) << "no clan: not InClan";
    ClansMainWindow::CloseClick();

    ClansService::Instance().Create().Create("Whiskers", 1, "DE", "purr", Clan::ClanType::Invites, 0);
    ASSERT_TRUE(client.Until([] { return ClansController::CurrentClan() != nullptr; }));
    ClansMainWindow::Open();
    // Nothing runs between Open and this check, so a status switched at once would fail here.
    EXPECT_EQ(status->Own(), OnlineStatus::InLobby) << "InClan comes after the delay";
    ASSERT_TRUE(client.Until([&] { return status->Own() == OnlineStatus::InClan; }, std::chrono::seconds(60)));
    EXPECT_TRUE(client.Until([&] { return ServerStatus(server, me) == 6; }, std::chrono::seconds(60)));
    ClansMainWindow::CloseClick();
    EXPECT_EQ(status->Own(), OnlineStatus::InLobby);
    EXPECT_TRUE(client.Until([&] { return ServerStatus(server, me) == 3; }, std::chrono::seconds(60)));
}

}  // namespace
