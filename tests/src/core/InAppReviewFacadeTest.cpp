/*
 * Checks the flow that asks the platform store for an app review, running it against a fake store
 * service that counts requests and launches and can be told to fail. A fixture gives each test its
 * own world with a coroutine runner, because the flows are routines that make progress only while
 * the world is stepped. The facade remembers its last request as a text moment in the player
 * preferences, and NeedToRequest is judged from that text. The last test needs no world, since it
 * checks only the text format.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/platform/InAppReviewFacade.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/StoreReview.h"
#include "support/TestWorld.h"

using Core::InAppReviewFacade;
using Services::ReviewErrorCode;
using Services::StoreReview;

namespace {
class InAppReviewFacadeTest : public ::testing::Test {
protected:
    // The member tw_ is constructed before this body runs, so there is already a world to hold the
    // runner object.
    InAppReviewFacadeTest() { Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>(); }
    // Runs a flow routine to its end.
    void Run(Engine::Routine r) {
        auto h = Core::CoroutineRunner::Start(std::move(r));
        // The handle is polled while stepping, with 20 as the limit, so a flow that hangs fails
        // here. ASSERT_TRUE returns only from Run, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(tw_.StepUntil([&] { return !h.IsRunning(); }, 20));
    }
    std::string Stored() { return Engine::PlayerPrefs::Current().GetString(InAppReviewFacade::RequestedKey, ""); }
    Testing::TestWorld tw_;
};
}  // namespace

TEST_F(InAppReviewFacadeTest, IfNeededAsksOncePerInstallation) {
    auto* f = InAppReviewFacade::Instance();
    ASSERT_TRUE(f);
    EXPECT_EQ(InAppReviewFacade::Instance(), f);
    EXPECT_TRUE(InAppReviewFacade::NeedToRequest());
    Run(f->RequestThenLaunchFlowIfNeeded());
    auto& review = StoreReview::Current();
    EXPECT_EQ(review.flowsRequested, 1);
    EXPECT_EQ(review.flowsLaunched, 1);
    // Pins the stored form: seven fractional digits and a literal +00:00 offset.
    EXPECT_TRUE(std::regex_match(Stored(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}\+00:00)"))) << Stored();
    EXPECT_FALSE(InAppReviewFacade::NeedToRequest());
    // The stored moment makes this second run end without a request, so both the request count and
    // the manager count stay at 1.
    Run(f->RequestThenLaunchFlowIfNeeded());
    EXPECT_EQ(review.flowsRequested, 1);
    EXPECT_EQ(review.managersCreated, 1);
}

TEST_F(InAppReviewFacadeTest, AlwaysRunsEachTimeAndOverwritesTheMoment) {
    Engine::PlayerPrefs::Current().SetString(InAppReviewFacade::RequestedKey, "   ");
    EXPECT_TRUE(InAppReviewFacade::NeedToRequest());  // white space counts as never
    // Plants a known old moment, one second after the epoch, which the flow has to replace with
    // the current one.
    InAppReviewFacade::MarkRequested(std::chrono::system_clock::time_point(std::chrono::seconds(1)));
    auto* f = InAppReviewFacade::Instance();
    // A moment is already stored, so IfNeeded would skip here; Always ignores it, and two runs
    // give two launches.
    Run(f->RequestThenLaunchFlowAlways());
    Run(f->RequestThenLaunchFlowAlways());
    EXPECT_EQ(StoreReview::Current().flowsLaunched, 2);
    EXPECT_NE(Stored(), "1970-01-01T00:00:01.0000000+00:00");
}

TEST_F(InAppReviewFacadeTest, ServiceErrorsAreLoggedByNameAndStillCountAsRequested) {
    auto& review = StoreReview::Current();
    review.requestError = ReviewErrorCode::PlayStoreNotFound;
    auto* f = InAppReviewFacade::Instance();
    // The failed request ends the flow before the launch, yet the moment is stored, so a user
    // whose store is absent is not asked again.
    Run(f->RequestThenLaunchFlowIfNeeded());
    EXPECT_TRUE(tw_.HasLine("[InAppReviewFacade.RequestThenLaunchFlowCoroutine] requestFlowOperation.Error: PlayStoreNotFound"));
    EXPECT_EQ(review.flowsLaunched, 0);
    EXPECT_FALSE(InAppReviewFacade::NeedToRequest());

    review.requestError = ReviewErrorCode::NoError;
    review.launchError = ReviewErrorCode::ErrorLaunchingFlow;
    // The key is already set from the first run, and this variant still gets as far as the launch,
    // so it does not depend on NeedToRequest.
    Run(f->RequestThenLaunchFlow());
    EXPECT_TRUE(tw_.HasLine("[InAppReviewFacade.RequestThenLaunchFlowCoroutine] launchFlowOperation.Error: ErrorLaunchingFlow"));
}

TEST_F(InAppReviewFacadeTest, CreationFailureIsLoggedAndSwallowed) {
    // Set before EnsureCreated, because creation is the step it makes fail. The exception goes to
    // the log and Instance stays null, so callers have to check it.
    StoreReview::Current().failCreation = true;
    InAppReviewFacade::EnsureCreated();
    EXPECT_EQ(InAppReviewFacade::Instance(), nullptr);
    EXPECT_FALSE(tw_.Lines(Engine::LogType::Exception).empty());
}

TEST(InAppReviewFacadeFormat, RoundTripTextInUniversalTime) {
    using namespace std::chrono;
    // 1714566896 s is 2024-05-01 12:34:56 UTC, and 123456700 ns is 1234567 units of 100 ns, which
    // gives the seven digits. The cast is explicit because nanoseconds do not convert implicitly
    // to a coarser clock duration.
    auto t = system_clock::time_point(duration_cast<system_clock::duration>(seconds(1714566896) + nanoseconds(123456700)));
    EXPECT_EQ(InAppReviewFacade::FormatMoment(t), "2024-05-01T12:34:56.1234567+00:00");
    EXPECT_EQ(InAppReviewFacade::FormatMoment(system_clock::time_point{}), "1970-01-01T00:00:00.0000000+00:00");
}
