/*
 * Runs VersionListCheck against the local test server, which serves the version list and reports
 * each fetch. A fetch loop compares the list with the running version and stores the result: a
 * listed version is fetched again and again and raises Changed each time, an unlisted one ends the
 * checking for good, and a failed answer is retried with no result stored.
 */
#include "VersionsFixture.h"

#include "net/versions/VersionListCheck.h"
#include "platform/engine/Json.h"
#include "support/DevServer.h"

using Engine::Json;
using Quillory::VersionListCheck;

namespace {

class VersionListCheckTest : public VersionsFixture {
protected:
    VersionListCheckTest() : server({"--game"}) {}
    void SetUp() override {
        VersionsFixture::SetUp();
        ASSERT_TRUE(server.Running());
        // The host and the short periods are set before any Run(), so the first fetch already goes
        // to the test server.
        VersionListCheck::SetHost("http://127.0.0.1:" + std::to_string(server.Port()));
        VersionListCheck::S().retrySeconds = 0.1f;
        VersionListCheck::S().repeatSeconds = 0.3f;
        VersionListCheck::Changed().Add([this] { ++changed; }).Detach();
    }
    // Ends the fetch loop, so that it does not go on past the test that started it.
    void TearDown() override { VersionListCheck::Stop(); }
    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }
    size_t Fetches() const { return server.Reports("version_list_fetch").size(); }
    // Reads 0 while no result is stored, which the tests take as undecided.
    int32_t State() { return prefs().GetInt32OrDefault(VersionListCheck::kStateKey, 0); }

    Testing::DevServer server;
    int changed = 0;
};

TEST_F(VersionListCheckTest, ListedVersionRaisesChangedOnEveryFetch) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_list"}, {"list", {"1.0.6", "1.0.7"}}}));
    VersionListCheck::Run();
    VersionListCheck::Run();  // already running: no second fetch loop
    ASSERT_TRUE(Until([&] { return changed == 1; }));
    EXPECT_EQ(State(), VersionListCheck::Listed);
    ASSERT_TRUE(Until([&] { return changed == 2; }));
    // Two notifications from exactly two fetches show that the second Run() added no loop of its
    // own.
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(server.Reports("version_list_fetch")[0]["method"], "GET");
}

TEST_F(VersionListCheckTest, UnlistedVersionIsNeverCheckedAgain) {
    // Elements are compared by their text: 107 and "1.0.7 " are other versions.
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_list"}, {"list", {"1.0.6", 107, "1.0.7 "}}}));
    VersionListCheck::Run();
    ASSERT_TRUE(Until([&] { return State() == VersionListCheck::NotListed; }));
    // Half a second is longer than both the retry of 0.1 s and the repeat of 0.3 s, so a loop
    // still running would have fetched again.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(500));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Fetches(), 1u);
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_list"}, {"list", {"1.0.7"}}}));
    // The list now holds 1.0.7, but the stored NotListed keeps even a new Run() from fetching.
    VersionListCheck::Run();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(300));
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(changed, 0);
}

TEST_F(VersionListCheckTest, FailedOrMalformedAnswersAreFetchedAgain) {
    // An error status, an object in place of an array, and an array that is not closed. The last
    // two contain "1.0.7", which must not count as listed.
    for (const Json& answer : {Json{{"cmd", "version_list"}, {"status", 503}},
                               Json{{"cmd", "version_list"}, {"body", "{\"1.0.7\":1}"}},
                               Json{{"cmd", "version_list"}, {"body", "[\"1.0.7\""}}}) {
        const size_t before = Fetches();
        ASSERT_TRUE(server.Command(answer));
        // Only the first round starts the loop. The later rounds rely on it having outlived the
        // bad answers before them.
        if (before == 0) VersionListCheck::Run();
        ASSERT_TRUE(Until([&] { return Fetches() >= before + 2; })) << answer.dump();
        EXPECT_EQ(State(), 0) << answer.dump();
    }
    // After all the failures the same loop still accepts a good list, without another Run().
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_list"}, {"list", {"1.0.7"}}}));
    ASSERT_TRUE(Until([&] { return changed == 1; }));
    EXPECT_EQ(State(), VersionListCheck::Listed);
}

}  // namespace
