/*
 * Exercises the controller that posts queued analytics records to an endpoint, and the settings
 * that steer it. The plain tests call its static configuration functions directly or trigger a
 * pause by hand. The server tests run it as a component against a local HTTP server, step the
 * world in real time and read back what arrived. A record enters through `Queue` and leaves the
 * queue only after a post that succeeded, so the queue length and the server's reports together
 * show each outcome.
 */
#include <gtest/gtest.h>

#include "analytics/InhouseAnalyticsController.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/ZenithTime.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::Analytics::InhouseAnalytics;
using Quillory::Analytics::InhouseAnalyticsController;

namespace {

class ControllerWorld {
  public:
    // The body runs after the member `tw` is built, even though `tw` is declared last, so a world
    // exists before storage, the coroutine runner, the player id and the server time are set up.
    ControllerWorld() {
        EXPECT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(3)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId("p9");
        auto& time = Quillory::ZenithTime::S();
        time.synchronized = true;
        // A fixed server time, so a record completed later carries a known `t` value.
        time.serverSeconds = 1700000000;
    }
    InhouseAnalytics& A() { return InhouseAnalytics::Instance(); }
    InhouseAnalytics::Record Queue(int32_t eventId) {
        auto record = A().CreateMessage(eventId, {}, 4);
        A().AddMessage(record);
        return record;
    }
    Testing::TestWorld tw;
};

class InhouseAnalyticsControllerTest : public ::testing::Test {
  protected:
    ControllerWorld w;
};

TEST_F(InhouseAnalyticsControllerTest, IgnoreListsTakeAllAndThisBuildsVersion) {
    // The first two cases show that this build's version key is "1.0.7": the 6 listed under
    // "1.0.6" is left out. In the third, numeric strings such as "-3" count, while "x", "2.5" and
    // 2.5 are dropped, and so is the bare "8" because it is not in an array. An object under "all"
    // gives an empty set.
    const struct {
        const char* json;
        std::set<int32_t> ids;
    } cases[] = {
        {R"({"all":["5"],"1.0.7":[6]})", {5, 6}},
        {R"({"all":["5"],"1.0.6":[6]})", {5}},
        {R"({"all":[1,"x","2.5",2.5,"-3",7],"1.0.7":"8"})", {-3, 1, 7}},
        {R"({"all":{}})", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InhouseAnalyticsController::BuildIgnoredIds(Json::parse(c.json)), c.ids) << c.json;
    }
    // Seeded with 1 so that an untouched set can be told from a cleared one.
    w.A().IgnoredEventIds = {1};
    InhouseAnalyticsController::ApplyConfig(Json::parse(R"({"ignoreEventOnSocket":[5]})"));
    EXPECT_EQ(w.A().IgnoredEventIds, (std::set<int32_t>{1}));  // not an object: unchanged
    InhouseAnalyticsController::ApplyConfig(Json::parse(R"({"ignoreEventOnSocket":{"all":[5]}})"));
    EXPECT_EQ(w.A().IgnoredEventIds, (std::set<int32_t>{5}));  // replaced, not merged
}

TEST_F(InhouseAnalyticsControllerTest, ConfigurationSetsAndStoresTheSendSettings) {
    auto& prefs = Engine::PlayerPrefs::Current();
    InhouseAnalyticsController::ApplyConfig(
        Json::parse(R"({"enable":0,"maxStorage":4,"minPeriodSend":120,"minDelayAfterError":2.5,
                        "url_v2":"https://stats.example/event_stat_add_pl.php"})"));
    EXPECT_FALSE(w.A().IsEnabled());
    EXPECT_EQ(w.A().StorageLimit(), 4);
    EXPECT_EQ(InhouseAnalyticsController::SendDelay(), 120);
    // The delay and the address also go to the preferences, not just to memory.
    EXPECT_EQ(prefs.GetInt(InhouseAnalyticsController::kDelayKey), 120);
    EXPECT_EQ(prefs.GetString(InhouseAnalyticsController::kUrlKey), "https://stats.example/event_stat_add_pl.php");
    // The endpoint receives the player and device ids: a plain-text or foreign-scheme address is refused.
    for (const char* url : {"http://stats.example/x.php", "ftp://stats.example/", "javascript:x", "https://"}) {
        // Each refused address leaves the accepted one in force. The last has the right scheme but
        // no host.
        InhouseAnalyticsController::ApplyConfig(Json{{"url_v2", url}});
        EXPECT_EQ(InhouseAnalyticsController::Url(), "https://stats.example/event_stat_add_pl.php") << url;
    }
    // Plain HTTP is accepted for the loopback address, unlike for the remote host above.
    EXPECT_TRUE(InhouseAnalyticsController::SetUrl("http://127.0.0.1:4000/event_stat_add_pl.php"));
    // A stored address that would be refused now is not used either.
    prefs.SetString(InhouseAnalyticsController::kUrlKey, "http://stats.example/x.php");
    // Dropping the address held in memory makes `Url()` read the stored one again. That one is
    // plain HTTP to a remote host, so the built-in address is returned.
    InhouseAnalyticsController::S().url.reset();
    EXPECT_EQ(InhouseAnalyticsController::Url(), InhouseAnalyticsController::kBuiltInUrl);
    // A failing endpoint waits at least the floor, doubling, up to the cap.
    EXPECT_FLOAT_EQ(InhouseAnalyticsController::ErrorDelay(1), 10.0f);
    // The configured 2.5 is below the floor, so the series starts at 10: the third value is 10 * 2
    // * 2 = 40, and the fiftieth would be far beyond 300, where it is held.
    EXPECT_FLOAT_EQ(InhouseAnalyticsController::ErrorDelay(3), 40.0f);
    EXPECT_FLOAT_EQ(InhouseAnalyticsController::ErrorDelay(50), 300.0f);
}

TEST_F(InhouseAnalyticsControllerTest, PausingWritesTheQueueOnlyWhileEnabled) {
    auto* object = w.tw.world().CreateGameObject("analytics");
    auto* controller = object->AddComponent<InhouseAnalyticsController>();
    w.A().SetEnabled(false);
    // Switching the analytics off does not stop queueing: this record stays in memory and is the
    // one that the second pause writes.
    w.Queue(5);
    controller->OnApplicationPause(true);
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(InhouseAnalytics::kQueueKey), "");
    w.A().SetEnabled(true);
    controller->OnApplicationPause(true);
    EXPECT_EQ(Json::parse(Quillory::PrefsStorage::Instance().GetStringOrEmpty(InhouseAnalytics::kQueueKey)).size(), 1u);
}

// Runs the controller against a local server. `server` is declared before `w`, so the world and
// its controller are destroyed first, while the server still exists.
class InhouseAnalyticsControllerServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        // The port is known only once the server runs, so the address is put in place here, before
        // `Start` adds the controller.
        InhouseAnalyticsController::SetDefaultUrl("http://127.0.0.1:" + std::to_string(server.Port()) +
                                                  "/event_stat_add_pl.php");
    }
    // Counts requests received, failed ones included: the failure test below ends at 3 for two
    // failures and one success.
    size_t Posts() { return server.Reports("stats_post").size(); }
    // The shipped configuration of the tests' platform keeps the analytics off: switched on here.
    void Start() {
        w.tw.world().CreateGameObject("analytics")->AddComponent<InhouseAnalyticsController>();
        w.tw.Step();
        // A send period of 0 lets a follow-up post leave without a long wait.
        InhouseAnalyticsController::ApplyConfig(Json{{"enable", 1}, {"minPeriodSend", 0}});
    }

    Testing::DevServer server;
    ControllerWorld w;
};

TEST_F(InhouseAnalyticsControllerServerTest, ASuccessfulPostRemovesExactlyTheSentRecords) {
    w.Queue(5);
    w.Queue(6);
    Start();
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return Posts() == 1; }));
    // Queued while the request is in flight: not part of its snapshot.
    const auto late = w.Queue(7);
    // Stops at whichever state is seen first: the first post's records are gone and only 7 is
    // left, or the second post has already arrived.
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return w.A().QueueCount() == 1 || Posts() == 2; }));
    const auto post = server.Reports("stats_post").front();
    EXPECT_EQ(post["muid"], "p9");
    EXPECT_EQ(post["did"], std::to_string(w.A().DeviceId()));
    EXPECT_EQ(post["count"], 2);
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return w.A().QueueCount() == 0; }));
    ASSERT_TRUE(server.Command(Json{{"cmd", "stats_posts"}}));
    const auto posts = server.Reports("stats_posts").back()["posts"];
    // 5 and 6 travel in the first post and 7 in the second. Clearing the whole queue after the
    // first answer, instead of just the records sent, would lose 7.
    ASSERT_EQ(posts.size(), 2u);
    const auto& first = posts[0]["events"];
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["eid"], 5);
    EXPECT_EQ(first[0]["uid"], "p9");
    EXPECT_EQ(first[0]["pl"], 1);
    EXPECT_FALSE(first[0].contains("t"));  // made complete ("pl") with the player id known: left as it is
    EXPECT_EQ(posts[1]["events"][0]["eid"], 7);
    // The removal reaches storage too, so sent records are not loaded and posted again.
    EXPECT_EQ(Json::parse(Quillory::PrefsStorage::Instance().GetStringOrEmpty(InhouseAnalytics::kQueueKey)),
              Json::array());

    // The report a walk prints: the player's posts (and analytics commands, none here).
    std::optional<Engine::HttpResponse> answer;
    Engine::HttpClient::Current().Send(
        Engine::HttpRequest::Get("http://127.0.0.1:" + std::to_string(server.Port()) + "/dev/analytics?player=p9"),
        [&](const Engine::HttpResponse& r) { answer = r; });
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return answer.has_value(); }));
    // With exceptions turned off, a malformed answer gives a discarded value instead of throwing.
    const Json report = Json::parse(answer->Text(), nullptr, false);
    EXPECT_EQ(report["posts"].size(), 2u);
    EXPECT_EQ(report["counts"], Json::object());
}

TEST_F(InhouseAnalyticsControllerServerTest, AFailedPostKeepsTheRecordsAndWaits) {
    // Lines up two failures in order: the first post meets mode `error`, the second a bad status,
    // and the third is answered normally.
    ASSERT_TRUE(server.Command(Json{{"cmd", "stats_fail"}, {"mode", "error"}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "stats_fail"}, {"mode", "status"}}));
    w.Queue(5);
    Start();
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return Posts() == 1; }));
    Testing::StepRealtimeFor(w.tw, std::chrono::milliseconds(300));
    EXPECT_EQ(Posts(), 1u);  // waiting out the error delay
    EXPECT_EQ(w.A().QueueCount(), 1);
    // Covers the first error delay of 10 s. The second failure doubles it, hence the advance of 20
    // s further down.
    w.tw.clock().Advance(10.0);
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return Posts() == 2; }));
    Testing::StepRealtimeFor(w.tw, std::chrono::milliseconds(300));
    EXPECT_EQ(w.A().QueueCount(), 1);  // a 500 is a failure too
    w.tw.clock().Advance(20.0);
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return w.A().QueueCount() == 0; }));
    EXPECT_EQ(Posts(), 3u);
}

TEST_F(InhouseAnalyticsControllerServerTest, NoPostWithoutAPlayerId) {
    // Without a player id the record stays queued and nothing is posted; setting the id later is
    // enough to release it, with no new `Start`.
    Quillory::MyPlayerInfo::SetPlayerId(std::string());
    w.Queue(5);
    Start();
    Testing::StepRealtimeFor(w.tw, std::chrono::milliseconds(500));
    EXPECT_EQ(Posts(), 0u);
    Quillory::MyPlayerInfo::SetPlayerId(std::string("p9"));
    ASSERT_TRUE(Testing::StepRealtimeUntil(w.tw, [&] { return w.A().QueueCount() == 0; }));
    // A record made before the player id was known is completed before it is posted.
    ASSERT_TRUE(server.Command(Json{{"cmd", "stats_posts"}}));
    const auto posted = server.Reports("stats_posts").back()["posts"][0]["events"][0];
    EXPECT_EQ(posted["uid"], "p9");
    // The fixed server time from `ControllerWorld`. A record that was complete when made has no
    // `t`, as the successful post above shows.
    EXPECT_EQ(posted["t"], 1700000000);
    EXPECT_EQ(posted["pl"], 1);
}

}  // namespace
