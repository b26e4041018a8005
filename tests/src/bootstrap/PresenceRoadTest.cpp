#include <gtest/gtest.h>

#include <chrono>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "progress/slots/base/MyPlayerInfo.h"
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

}  // namespace
