#include <gtest/gtest.h>

#include <chrono>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"
#include "social/friends/OnlineStatusService.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace {

using Quillory::Friends::OnlineStatus;
using Quillory::Friends::OnlineStatusService;

// The presence the local server holds for the player, or -1.
int32_t ServerStatus(Testing::DevServer& server, const std::string& player) {
    if (!server.Command({{"cmd", "friends_state"}})) return -1;
    const auto reports = server.Reports("friends");
    if (reports.empty()) return -1;
    const auto& online = reports.back()["online"];
    return online.contains(player) ? online[player].get<int32_t>() : -1;
}

// A signed-in client reports InLobby in full on its authorisation, and InGame once a match scene loads.
TEST(PresenceRoad, TheLobbyIsInLobbyAndAMatchSceneIsInGame) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilLobbyStarted());
    const std::string me = Quillory::MyPlayerInfo::PlayerId();
    ASSERT_NE(OnlineStatusService::Existing(), nullptr);
    EXPECT_EQ(OnlineStatusService::Existing()->Own(), OnlineStatus::InLobby);
    ASSERT_TRUE(client.Until([&] { return ServerStatus(server, me) == 3; }));

    auto* loader = Core::SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    loader->LoadMatchScene(true);
    EXPECT_EQ(OnlineStatusService::Existing()->Own(), OnlineStatus::InGame);
    EXPECT_TRUE(client.Until([&] { return ServerStatus(server, me) == 7; }));
}

// The clans window stands for the clans slide: opened without a clan the player stays InLobby;
// with the player's clan InClan after the delay; closed, InLobby again.
TEST(PresenceRoad, TheClansWindowWithTheOwnClanIsInClan) {
    using namespace Quillory::Clans;
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilLobbyStarted());
    const std::string me = Quillory::MyPlayerInfo::PlayerId();
    const int32_t missing = ClansController::UnlockLevel() - Quillory::Player::MyPlayerInfo::Level();
    if (missing > 0) {
        auto& sync = Quillory::ProgressSyncManager::Instance();
        sync.BeginChanges(Quillory::ProgressOperation::Test);
        Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(1003, missing), nullptr,
                                                      Quillory::ItemObtainSource::None);
        sync.EndChanges();
    }
    ASSERT_TRUE(client.Until([] { return ClansController::Instance() && ClansController::Instance()->IsReady(); }));
    auto* status = OnlineStatusService::Existing();
    ASSERT_NE(status, nullptr);

    ClansMainWindow::Open();
    ASSERT_TRUE(ClansMainWindow::IsOpen());
    const auto past = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    client.Until([&] { return std::chrono::steady_clock::now() > past; }, std::chrono::seconds(30));
    EXPECT_EQ(status->Own(), OnlineStatus::InLobby) << "no clan: not InClan";
    ClansMainWindow::CloseClick();

    ClansService::Instance().Create().Create("Whiskers", 1, "DE", "purr", Clan::ClanType::Invites, 0);
    ASSERT_TRUE(client.Until([] { return ClansController::CurrentClan() != nullptr; }));
    ClansMainWindow::Open();
    EXPECT_EQ(status->Own(), OnlineStatus::InLobby) << "InClan comes after the delay";
    ASSERT_TRUE(client.Until([&] { return status->Own() == OnlineStatus::InClan; }, std::chrono::seconds(60)));
    EXPECT_TRUE(client.Until([&] { return ServerStatus(server, me) == 6; }, std::chrono::seconds(60)));
    ClansMainWindow::CloseClick();
    EXPECT_EQ(status->Own(), OnlineStatus::InLobby);
    EXPECT_TRUE(client.Until([&] { return ServerStatus(server, me) == 3; }, std::chrono::seconds(60)));
}

}  // namespace
