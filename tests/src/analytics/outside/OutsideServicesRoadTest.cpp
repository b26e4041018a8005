/*
 * Runs a whole client from its first scene to the lobby against a local server process and checks
 * what leaves it for the outside: analytics events, attribution data, the push token and local
 * notifications. Each test reads three places, namely the server's reports, the player's stored
 * records and the token marker files on the device. Delivery is asynchronous, so a result is
 * waited for before it is asserted, and a record of success is expected only after the server has
 * accepted the message. The clients are built from the fixture's options, which give them the same
 * server and data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/notifications/LocalNotificationsManager.h"
#include "analytics/notifications/PermissionHelpers.h"
#include "analytics/outside/AnalyticsIds.h"
#include "analytics/outside/AttributionManager.h"
#include "analytics/outside/FirebaseMessagingFacade.h"
#include "analytics/outside/RemotePushNotificationController.h"
#include "analytics/outside/TokenMetadataStore.h"
#include "core/platform/PlayerIdentity.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"
#include "platform/services/AndroidDevice.h"
#include "platform/services/AppsFlyerSdk.h"
#include "platform/services/FirebaseSdk.h"
#include "platform/services/LocalNotificationCentre.h"
#include "platform/services/RuntimePermissions.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillory::Analytics;

// The sign-in road to the lobby against the local game server, with the outside services' stand-ins.
class OutsideServicesRoad : public ::testing::Test {
protected:
    // Uses dir, which is therefore declared before server: members are built in declaration order,
    // and the folder is removed only after the server object is gone.
    OutsideServicesRoad() : server({"--game", "--data", (dir / "server").string()}) {}
    // A fatal failure here keeps the test body from running, so a server that did not start is
    // reported once and not as a row of timeouts.
    void SetUp() override { ASSERT_TRUE(server.Running()); }
    // Each call returns fresh options with the same client folder, so a second client built from
    // them is the same install with the same player.
    Testing::ClientWorld::Options Options() {
        Testing::ClientWorld::Options o;
        o.server = &server;
        o.dataFolder = dir / "client";
        return o;
    }
    static fs::path FilesDir() { return Services::AndroidDevice::Current().filesDir; }

    Testing::TempDir dir{"quil-outside"};
    Testing::DevServer server;
};

TEST_F(OutsideServicesRoad, StartUpAndLobbyRegisterTheServicesSendAttributionOnceAndThePushTokenOnce) {
    Testing::ClientWorld client(Options());
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    EXPECT_EQ(AnalyticsIds::Instance().Count(), 4u);
    EXPECT_NE(Vornica::RemotePushNotificationController::TryGetInstance(), nullptr);
    // The login reached Firebase once its check had ended; the attribution SDK started with its receiver.
    ASSERT_TRUE(client.Until([] {
        for (const auto& e : Services::FirebaseSdk::Current().events)
            if (e.name == "af_login") return true;
        return false;
    }, std::chrono::seconds(5)));
    EXPECT_TRUE(Services::AppsFlyerSdk::Current().started);

    // Shows only that the server took the message. The client stores its own confirmation when the
    // reply comes back, which is why the records are waited for separately below.
    ASSERT_TRUE(server.WaitReport([](const Engine::Json& r) { return r["type"] == "player_source"; }, std::chrono::seconds(10)));
    ASSERT_TRUE(server.WaitReport([](const Engine::Json& r) { return r["type"] == "register_push"; }, std::chrono::seconds(10)));
    std::string player;
    ASSERT_TRUE(Core::PlayerIdentity::TryGetPlayerId(player));
    // The confirmation is kept per player: the prefix is followed by the player id.
    const std::string sentKey = std::string(AttributionManager::SentKeyPrefix) + player;
    ASSERT_TRUE(client.Until([&] { return Quillory::PrefsStorage::Instance().HasString(sentKey); }, std::chrono::seconds(5)));
    ASSERT_TRUE(client.Until([&] { return TokenMetadataStore::TryLoad(player).has_value(); }, std::chrono::seconds(5)));
    // A confirmed token leaves token-sent.txt and no token.txt. After a refused one the two are
    // the other way round, as the next test checks.
    EXPECT_TRUE(fs::exists(FilesDir() / "token-sent.txt"));
    EXPECT_FALSE(fs::exists(FilesDir() / "token.txt"));
    EXPECT_EQ(TokenMetadataStore::TryLoad(player)->TryGetToken(), FirebaseMessagingFacade::Instance().TryGetToken());

    // Another authorisation with the same data and an up-to-date record sends nothing more.
    AttributionManager::Instance().OnAuthorized();
    FirebaseMessagingFacade::Instance().SendTokenIfNeeded();
    // The condition is never true, so this simply runs the client for the full half second and
    // gives an unwanted second message time to arrive.
    client.Until([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(server.Reports("player_source").size(), 1u);
    EXPECT_EQ(server.Reports("register_push").size(), 1u);

    // The notifications: nothing on a channel before the first one, the permission asked once.
    auto& centre = Services::LocalNotificationCentre::Current();
    // Entering the lobby creates no channel. The single channel appears with the first scheduling,
    // when the application is paused.
    EXPECT_TRUE(centre.channels.empty());
    EXPECT_TRUE(Infrastructure::PermissionHelpers::IsNotificationPermissionRequested());
    const auto& requests = Services::RuntimePermissions::Current().requests;
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "android.permission.POST_NOTIFICATIONS"), 1);
    ASSERT_TRUE(LocalNotifications::LocalNotificationsManager::Instance().Config().has_value());
    // Leaving the application schedules the notifications and coming back withdraws them, so none
    // stays pending while the player is in the game.
    client.world().SetApplicationPause(true);
    EXPECT_FALSE(centre.scheduled.empty());
    EXPECT_EQ(centre.channels.size(), 1u);
    client.world().SetApplicationPause(false);
    EXPECT_TRUE(centre.scheduled.empty());
}

TEST_F(OutsideServicesRoad, AnErrorReplyConfirmsNothingSoTheNextStartSendsAgain) {
    // Both replies are set before the client starts, so that its first messages already meet the
    // error.
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "outside_reply"}, {"event", "register_push"}, {"err_code", 500}}));
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "outside_reply"}, {"event", "update_player_source"}, {"err_code", 500}}));
    std::string player;
    {
        // The inner block ends this client before the second one opens the same data folder.
        Testing::ClientWorld client(Options());
        ASSERT_TRUE(client.LoadFirstScene());
        ASSERT_TRUE(client.UntilScene("Lobby"));
        ASSERT_TRUE(client.Until([] { return Core::PlayerIdentity::PlayerId() != ""; }));
        player = Core::PlayerIdentity::PlayerId();
        // Counts messages as they arrive, including those answered with an error. Reports stays
        // empty for the refused push token, so it cannot be used for this wait.
        ASSERT_TRUE(server.WaitEvents("register_push", 1, std::chrono::seconds(10)));
        ASSERT_TRUE(server.WaitEvents("update_player_source", 1, std::chrono::seconds(10)));
        // Time for a wrong confirmation to be written, since the checks that follow are mostly for
        // absence.
        client.Until([] { return false; }, std::chrono::milliseconds(500));
        EXPECT_TRUE(fs::exists(FilesDir() / "token.txt"));
        EXPECT_FALSE(fs::exists(FilesDir() / "token-sent.txt"));
        EXPECT_FALSE(TokenMetadataStore::TryLoad(player).has_value());
        EXPECT_FALSE(Quillory::PrefsStorage::Instance().HasString(std::string(AttributionManager::SentKeyPrefix) + player));
        EXPECT_TRUE(server.Reports("register_push").empty());
    }
    // The same install again: both are sent and now confirmed.
    Testing::ClientWorld again(Options());
    ASSERT_TRUE(again.LoadFirstScene());
    ASSERT_TRUE(again.UntilScene("Lobby"));
    // Nothing resets the error replies between the two runs, so the test counts on each having
    // been used up by the first message it answered.
    ASSERT_TRUE(server.WaitReport([](const Engine::Json& r) { return r["type"] == "register_push"; }, std::chrono::seconds(10)));
    ASSERT_TRUE(server.WaitReport([](const Engine::Json& r) { return r["type"] == "player_source"; }, std::chrono::seconds(10)));
    ASSERT_TRUE(again.Until([] { return fs::exists(FilesDir() / "token-sent.txt"); }, std::chrono::seconds(5)));
    // The same player as before, so the confirmation is missing and later present for one and the
    // same record, not for a newly made account.
    EXPECT_EQ(Core::PlayerIdentity::PlayerId(), player);
}

}  // namespace
