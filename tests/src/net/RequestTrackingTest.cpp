/*
 * Follows a socket request from sending to reply, time-out or resend. SocketTimedEvents records
 * sent requests and raises TimedOut for overdue ones, KeepAliveSender sends on a scaled countdown,
 * and SocketRequestCallback keeps one request alive across errors and new sign-ins.
 * AuthorizationState links them: entering it triggers sends, leaving it suspends them. The first
 * two tests use only the simulated clock, while the fixture adds a server and a connected socket.
 */
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationState.h"
#include "net/KeepAliveSender.h"
#include "net/SocketRequestCallback.h"
#include "net/SocketTimedEvents.h"
#include "net/WebSocketManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::AuthorizationState;
using Quillory::KeepAliveSender;
using Quillory::SocketRequestCallback;
using Quillory::SocketTimedEvents;
using Quillory::TimedEvent;
using Quillory::WebSocketManager;

namespace {

TEST(SocketTimedEventsTest, FiresOncePastTheTimeoutAndReusesSlots) {
    // Each step advances the clock by one second, which the timings below rely on.
    Testing::TestWorld tw(1.0);
    std::vector<int32_t> fired;
    SocketTimedEvents::TimedOut().Add([&](const TimedEvent& e) { fired.push_back(e.RequestId); }).Detach();
    SocketTimedEvents tracker;
    tw.Step();
    tracker.Check();  // now = 1
    tracker.AddEvent(1, "get_time", SocketTimedEvents::DefaultTimeout());
    tracker.AddEvent(2, "auth", 5.0f);
    // A repeated id is logged and not added, so two slots are in use, not three.
    tracker.AddEvent(2, "auth", 5.0f);
    EXPECT_TRUE(tw.HasLine("[SocketTimedEvents] Event with ID 2 already exists. Did you miss RemoveEvent()?"));
    EXPECT_EQ(tracker.SlotCount(), 2u);
    // Event 2 was added at 1 s with a 5 s limit. These five steps reach 6 s, exactly 5 s elapsed,
    // and the comparison is strict; the next step makes it 6 s and the event fires.
    for (int s = 0; s < 5; ++s) {
        tw.Step();
        tracker.Check();
    }
    EXPECT_TRUE(fired.empty());  // 5 s elapsed: not yet more than the time-out
    tw.Step();
    tracker.Check();
    EXPECT_EQ(fired, (std::vector<int32_t>{2}));
    // Firing does not free the slot; RemoveEvent does.
    tracker.RemoveEvent(2);
    tracker.AddEvent(3, "x", 1.0f);
    EXPECT_EQ(tracker.SlotCount(), 2u);  // the emptied slot was reused
    tw.clock().Advance(120.0);
    tw.Step();
    tracker.Check();
    // The clock now reads 128 s: event 1 has waited 127 s and event 3, added at 7 s, has waited
    // 121 s. They fire in slot order, with event 3 in the slot that event 2 left.
    EXPECT_EQ(fired, (std::vector<int32_t>{2, 1, 3}));
    tw.Step();
    tracker.Check();
    EXPECT_EQ(fired.size(), 3u);
    // After Dispose, adding and removing have no effect, but the entries can still be queried.
    tracker.Dispose();
    tracker.AddEvent(9, "y", 0.0f);
    EXPECT_FALSE(tracker.Contains(9));
    EXPECT_TRUE(tracker.Contains(1));
    tracker.RemoveEvent(1);
    EXPECT_TRUE(tracker.Contains(1));
}

TEST(KeepAliveSenderTest, SendsOnAuthorisationAndEvery600ScaledSeconds) {
    // At 0.25 s per frame, four steps make one second.
    Testing::TestWorld tw(0.25);
    auto& m = WebSocketManager::EnsureInstance();  // never connected: every send is a refused attempt
    KeepAliveSender sender;
    // A refused attempt still uses up a request id, so the next id counts the sends without any
    // server.
    const int32_t start = m.NextRequestId();
    AuthorizationState::Current().EnterAuthorized();
    EXPECT_EQ(m.NextRequestId(), start + 1);
    tw.Step(4 * 599);
    EXPECT_EQ(m.NextRequestId(), start + 1);
    // Two more seconds bring the total to 601 s, past the 600 s interval.
    tw.Step(4 * 2);
    EXPECT_EQ(m.NextRequestId(), start + 2);
    // With time stopped, 700 s of frames do not move the countdown.
    Engine::Time::SetTimeScale(0.0f);
    tw.Step(4 * 700);
    EXPECT_EQ(m.NextRequestId(), start + 2);
    Engine::Time::SetTimeScale(1.0f);
    AuthorizationState::Current().EnterAuthorized();  // re-entering restarts the countdown
    EXPECT_EQ(m.NextRequestId(), start + 3);
    tw.Step(4 * 599);
    EXPECT_EQ(m.NextRequestId(), start + 3);
}

// Members are destroyed in reverse order, so the server goes before the world it was stepped with.
class RequestTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        // The tracker is checked on the shared runner's per-frame event.
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        manager = &WebSocketManager::EnsureInstance();
        manager->SetUrl(server.Url());
        manager->Connect();
        // Tests start with an open socket but not authorised; each enters that state when it needs
        // to.
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return manager->IsOpen(); }));
    }
    Testing::TestWorld tw;
    Testing::DevServer server;
    WebSocketManager* manager = nullptr;
};

TEST_F(RequestTrackingTest, AnUnansweredRequestTimesOutOnceAfter120Seconds) {
    AuthorizationState::Current().EnterAuthorized();
    std::vector<TimedEvent> fired;
    SocketTimedEvents::TimedOut().Add([&](const TimedEvent& e) { fired.push_back(e); }).Detach();
    const int32_t id = manager->Send("get_time", std::make_shared<Json>(Json::object()));
    ASSERT_TRUE(server.WaitEvents("get_time", 1));
    // 119 s is within the limit, and the further 1.5 s below makes 120.5 s. Stepping three frames
    // after that shows that the overdue entry is raised once, not on each check.
    tw.clock().Advance(119.0);
    tw.Step();
    EXPECT_TRUE(fired.empty());
    tw.clock().Advance(1.5);
    tw.Step(3);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].RequestId, id);
    EXPECT_EQ(fired[0].EventName, "get_time");
    EXPECT_TRUE(manager->TimedEvents()->Contains(id));
    // A late reply still clears the entry.
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "get_time"}, {"data", Json{{"req_id", id}}}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !manager->TimedEvents()->Contains(id); }));
}

TEST_F(RequestTrackingTest, TheTimeOutCheckRunsOnTheSharedRunnersFrameEvent) {
    AuthorizationState::Current().EnterAuthorized();
    int fired = 0;
    SocketTimedEvents::TimedOut().Add([&](const TimedEvent&) { ++fired; }).Detach();
    manager->Send("get_time", std::make_shared<Json>(Json::object()));
    ASSERT_TRUE(server.WaitEvents("get_time", 1));
    // Without the runner nothing checks, though the socket client still updates.
    Core::CoroutineRunner::Instance()->SetEnabled(false);
    tw.clock().Advance(121.0);
    tw.Step(3);
    EXPECT_EQ(fired, 0);
    Core::CoroutineRunner::Instance()->SetEnabled(true);
    // The overdue entry was kept while the runner was off, so it is found as soon as checks
    // resume, and reported once.
    tw.Step(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(RequestTrackingTest, PersistentRequestResendsUntilAGoodReply) {
    auto request = SocketRequestCallback::Create("get_player_social_info");
    // A short limit lets the time-out resend happen within the test's real waiting time.
    request->SetTimeout(0.3f);
    request->SetResendOnError(true);
    request->Send();
    EXPECT_EQ(request->RequestId(), -1);  // waits for authorisation
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(50));
    EXPECT_EQ(server.CountEvents("get_player_social_info"), 0u);
    AuthorizationState::Current().EnterAuthorized();
    ASSERT_TRUE(server.WaitEvents("get_player_social_info", 1));
    // Unanswered: re-sent on its time-out.
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return server.CountEvents("get_player_social_info") >= 2; }));
    // An error reply is re-sent after a back-off; a good one stops the request.
    ASSERT_TRUE(server.Reply("get_player_social_info", Json{{"err_code", 3}}, Json{{"times", 1}}));
    ASSERT_TRUE(server.Reply("get_player_social_info", Json{{"ok", true}}));
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !request->IsActive(); }, std::chrono::seconds(20)));
    const size_t sends = server.CountEvents("get_player_social_info");
    // Two sends had gone unanswered before any reply was set up, so success takes at least a
    // third. Timing can add more, hence a lower bound.
    EXPECT_GE(sends, 3u);
    // Deauthorisation and re-authorisation no longer re-send a stopped request.
    AuthorizationState::Current().Leave();
    AuthorizationState::Current().EnterAuthorized();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(100));
    EXPECT_EQ(server.CountEvents("get_player_social_info"), sends);
}

TEST_F(RequestTrackingTest, PersistentRequestIsSentAgainAfterReauthorisationAndStopsOnAccountChange) {
    AuthorizationState::Current().EnterAuthorized();
    auto request = SocketRequestCallback::Create("progress_status");
    request->Send();
    const int32_t first = request->RequestId();
    EXPECT_GT(first, 0);
    AuthorizationState::Current().Leave();
    // The pending id is dropped on leaving, but the request stays active and is sent again under a
    // higher id without another call to Send.
    EXPECT_EQ(request->RequestId(), -1);
    AuthorizationState::Current().EnterAuthorized();
    EXPECT_GT(request->RequestId(), first);
    ASSERT_TRUE(server.WaitEvents("progress_status", 2));
    // An account change ends the request for good, so the next sign-in leaves the server's count
    // at 2.
    AuthorizationState::Current().AccountChanged.Raise();
    EXPECT_FALSE(request->IsActive());
    AuthorizationState::Current().Leave();
    AuthorizationState::Current().EnterAuthorized();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(100));
    EXPECT_EQ(server.CountEvents("progress_status"), 2u);
}

TEST_F(RequestTrackingTest, ErrorReplyWithoutResendStops) {
    AuthorizationState::Current().EnterAuthorized();
    // The reply is set up before sending so that the first attempt already meets the error.
    // Without SetResendOnError, that one error ends the request.
    ASSERT_TRUE(server.Reply("check_binded_id", Json{{"err_code", 1}}));
    auto request = SocketRequestCallback::Create("check_binded_id");
    request->Send();
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !request->IsActive(); }));
    ASSERT_TRUE(server.WaitEvents("check_binded_id", 1));  // the server's report can trail its answer
    EXPECT_EQ(server.CountEvents("check_binded_id"), 1u);
}

}  // namespace
