/*
 * Runs a client from its first scene to the lobby against a local game server and follows one
 * analytics record to its end. The record enters the in-house queue, leaves it as a post to the
 * statistics endpoint, and is then looked up both in the server's own reports and in the
 * AnalyticsReport text. Each wait runs until its condition holds or its time limit passes, so a
 * stage is finished before the next is checked.
 */
#include <gtest/gtest.h>

#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"
#include "bootstrap/AnalyticsReport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

using Quillory::Analytics::InhouseAnalytics;
using Quillory::Analytics::InhouseAnalyticsController;
using Quillory::Analytics::ShopVisitAnalytics;

// The sign-in road to the lobby, against the local game server, as scripts/run.sh walks it.
class AnalyticsRoad : public ::testing::Test {
protected:
    // The server's data path is built from dir, so dir must stay declared above server: members
    // are constructed in declaration order, whatever the initializer list says.
    AnalyticsRoad() : server({"--game", "--data", (dir / "server").string()}) {}
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    Testing::TempDir dir{"quil-analytics"};
    Testing::DevServer server;
};

TEST_F(AnalyticsRoad, InTheLobbyTheQueueIsPostedToTheGameServersEndpointAndTheReportReadsIt) {
    Testing::ClientWorld::Options o;
    o.server = &server;
    o.dataFolder = dir / "client";
    Testing::ClientWorld client(o);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    ASSERT_NE(client.world().FindObjectOfType<InhouseAnalyticsController>(), nullptr);
    EXPECT_NE(client.world().FindObjectOfType<ShopVisitAnalytics>(), nullptr);
    auto& analytics = InhouseAnalytics::Instance();
    EXPECT_TRUE(analytics.IsEnabled());  // the Test set's document
    EXPECT_EQ(InhouseAnalyticsController::Url(),
              "http://127.0.0.1:" + std::to_string(server.Port()) + "/event_stat_add_pl.php");

    // A record of the HTTP queue reaches the endpoint and leaves the queue.
    analytics.AddMessage(analytics.CreateMessage(40, {}, 1));
    ASSERT_TRUE(client.Until([&] { return analytics.QueueCount() == 0; }, std::chrono::seconds(10)));
    const auto posts = server.Reports("stats_post");
    // Must hold before posts[0] is read; the count of 1 below is the single record queued above.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["count"], 1);
    EXPECT_FALSE(posts[0]["failed"].get<bool>());

    Bootstrap::AnalyticsReport report("http://127.0.0.1:" + std::to_string(server.Port()));
    ASSERT_TRUE(client.Until([&] { return report.Done(); }, std::chrono::seconds(5)));
    const auto lines = report.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "analytics: 1 posts to the statistics endpoint (1 records)");
}

}  // namespace
