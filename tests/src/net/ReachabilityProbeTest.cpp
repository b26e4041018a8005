/*
 * Checks reachability probes against a local server, stepping frames in real time until each
 * request finishes. What matters is whether a reply arrives, not its status. The last test plugs
 * the HTTP probe into the general checker.
 */
#include <gtest/gtest.h>

#include "core/platform/InternetReachabilityChecker.h"
#include "net/HttpReachabilityProbe.h"
#include "net/InternetReachabilityProbe.h"
#include "net/WebSocketManager.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Quillory::InternetReachabilityProbe;

namespace {

class ReachabilityProbeTest : public ::testing::Test {
protected:
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server.Port()) + path; }
    Testing::TestWorld tw;
    Testing::DevServer server;
};

TEST_F(ReachabilityProbeTest, AnyResponseIsReachableAndAFailureHasNoLatency) {
    ASSERT_TRUE(server.Running());
    // A 503 still proves that the host can be reached, so it counts as success.
    InternetReachabilityProbe probe(Url("/http-test/status/503"));
    probe.Run();
    probe.Run();  // ignored while running
    EXPECT_TRUE(probe.IsRunning());
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return probe.IsDone(); }));
    EXPECT_TRUE(probe.Success());
    EXPECT_GE(probe.Latency(), 0.0f);

    // Nothing is expected to listen on port 1, so the connection fails. Latency then reads -1,
    // which cannot be mistaken for a measured time.
    InternetReachabilityProbe refused("http://127.0.0.1:1/");
    refused.Run();
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return refused.IsDone(); }));
    EXPECT_FALSE(refused.Success());
    EXPECT_EQ(refused.Latency(), -1.0f);

    // The socket client's Close aborts every HTTP request: unreachable.
    InternetReachabilityProbe aborted(Url("/http-test/slow/2000"));
    // The slow path keeps the request pending, so it is Close that ends it, and one frame is
    // enough to see the result.
    aborted.Run();
    Quillory::WebSocketManager::EnsureInstance().Close();
    tw.Step();
    EXPECT_TRUE(aborted.IsDone());
    EXPECT_FALSE(aborted.Success());
}

TEST_F(ReachabilityProbeTest, TheCheckerRunsOnTheHttpProbe) {
    ASSERT_TRUE(server.Running());
    Quillory::HttpReachabilityProbe http;
    ZAZozidur::InternetReachabilityChecker checker(http, Url("/"));
    checker.Check();
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return checker.IsDone(); }));
    EXPECT_TRUE(checker.IsReachable());
}

}  // namespace
