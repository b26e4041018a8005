/*
 * Checks one reachability check at a time: it sends a request through a probe, times the answer
 * and gives up after a limit. The fake probe holds the callback until the test answers, so the
 * test decides when, or whether, a reply comes. Time moves only by stepping the world.
 */
#include <gtest/gtest.h>

#include "core/platform/AppShutdown.h"
#include "core/platform/InternetReachabilityChecker.h"
#include "support/TestWorld.h"

using namespace ZAZozidur;

namespace {
class FakeProbe : public IReachabilityProbe {
public:
    void Head(const std::string& url, double timeout, std::function<void(bool)> done) override {
        ++sent;
        lastUrl = url;
        lastTimeout = timeout;
        pending = std::move(done);
    }
    void Answer(bool hasResponse) {
        // The callback is moved out and pending cleared before the call, so a callback that sends
        // again would not have its new request wiped.
        auto done = std::move(pending);
        pending = nullptr;
        done(hasResponse);
    }
    int sent = 0;
    std::string lastUrl;
    double lastTimeout = 0;
    std::function<void(bool)> pending;
};
}  // namespace

TEST(InternetReachabilityChecker, MeasuresTheAnswerAndIgnoresASecondCheck) {
    Testing::TestWorld tw;
    FakeProbe probe;
    InternetReachabilityChecker checker(probe);
    EXPECT_EQ(checker.Latency(), -1.0f);
    EXPECT_FALSE(checker.IsDone());
    checker.Check();
    checker.Check();
    EXPECT_EQ(probe.sent, 1);
    EXPECT_EQ(probe.lastUrl, checker.Url());
    EXPECT_EQ(probe.lastTimeout, InternetReachabilityChecker::TotalTimeoutSeconds);
    EXPECT_EQ(checker.Latency(), -1.0f);
    // Thirty steps of 1/60 s make the expected 0.5 s; the tolerance allows about one step.
    tw.Step(30);
    probe.Answer(true);
    EXPECT_TRUE(checker.IsDone());
    EXPECT_TRUE(checker.IsReachable());
    EXPECT_NEAR(checker.Latency(), 0.5f, 0.02f);

    checker.Check();  // a new check resets the results
    EXPECT_FALSE(checker.IsDone());
    EXPECT_EQ(checker.Latency(), -1.0f);
    // Failure completes the check but leaves Latency at -1.
    probe.Answer(false);
    EXPECT_TRUE(checker.IsDone());
    EXPECT_FALSE(checker.IsReachable());
    EXPECT_EQ(checker.Latency(), -1.0f);
}

TEST(InternetReachabilityChecker, GivesUpWhenTheProbeNeverAnswers) {
    Testing::TestWorld tw;
    FakeProbe probe;
    InternetReachabilityChecker checker(probe, "https://example.org/");
    checker.Check();
    // After 900 steps, or 15 s, the check is still open; by 16 s it has given up.
    tw.Step(60 * 15);
    EXPECT_FALSE(checker.IsDone());
    tw.Step(60);
    EXPECT_TRUE(checker.IsDone());
    EXPECT_FALSE(checker.IsReachable());
    EXPECT_EQ(checker.Latency(), -1.0f);
    probe.Answer(true);  // too late: the check has ended
    EXPECT_FALSE(checker.IsReachable());
    checker.Check();
    EXPECT_EQ(probe.sent, 2);
}

TEST(InternetReachabilityChecker, OutlivedByItsPendingWork) {
    Testing::TestWorld tw;
    FakeProbe probe;
    {
        InternetReachabilityChecker checker(probe);
        checker.Check();
    }
    // The probe still holds the callback and the timeout may still be due, so neither may touch
    // the destroyed checker.
    probe.Answer(true);
    tw.Step(60 * 16);
    AppShutdown::Quit();
    EXPECT_TRUE(tw.world().IsQuitting());
}
