/*
 * Drives CoroutineRunner's static operations frame by frame and checks in which frame each action
 * runs. The fixture puts a runner component into a fresh TestWorld, the tests schedule work
 * through the static calls, and tw.Step advances the frames that carry it out. Actions record into
 * locals captured by reference, which the assertions then read. The closing test leaves the
 * fixture out to show what the same calls do while no runner exists.
 */
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "core/time/WaitForRealSeconds.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

using Core::CoroutineRunner;

namespace {

class RunnerTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so tw already exists when the runner's
    // object is created.
    RunnerTest() { runner = Engine::GameObject::Create("Runner")->AddComponent<CoroutineRunner>(); }
    int Frame() { return Engine::Time::frameCount(); }
    Testing::TestWorld tw;
    CoroutineRunner* runner;
};

}  // namespace

TEST_F(RunnerTest, RunAfterDelayOfZeroOrLessRunsNextFrame) {
    // This step brings the frame counter to 1, so work put off to the next frame has to report 2.
    tw.Step();
    std::vector<int> frames;
    CoroutineRunner::RunAfterDelay(0, [&] { frames.push_back(Frame()); });
    CoroutineRunner::RunAfterDelay(-1, [&] { frames.push_back(Frame()); });
    CoroutineRunner::RunNextFrame([&] { frames.push_back(Frame()); });
    // Even a zero or negative delay must not run the action inside the call itself.
    EXPECT_TRUE(frames.empty());
    tw.Step();
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(CoroutineRunner::RunAfterDelay(0, nullptr));  // a null action just waits
}

TEST_F(RunnerTest, RunAfterDelayWaitsScaledTime) {
    bool ran = false;
    CoroutineRunner::RunAfterDelay(0.1f, [&] { ran = true; });
    // At 1/60 s a frame, six steps add up to about 0.1 s, and the action is still waiting then; it
    // runs on the seventh.
    tw.Step(6);
    EXPECT_FALSE(ran);
    tw.Step(1);
    EXPECT_TRUE(ran);
}

TEST_F(RunnerTest, NextFrameListRunsAppendsInSamePassAndSurvivesThrowingActions) {
    std::vector<std::string> trace;
    int frameEvents = 0;
    CoroutineRunner::AddFrameHandler([&] { ++frameEvents; });
    // This action appends to the list while the list is being worked through. The new entry runs
    // after "b" in the same pass, so the pass must cope with growth and must not stop at the count
    // it began with.
    CoroutineRunner::EnqueueNextFrame([&] {
        trace.push_back("a");
        CoroutineRunner::EnqueueNextFrame([&] { trace.push_back("appended"); });
    });
    // The exception ends only this action: "b", queued after it, still runs.
    CoroutineRunner::EnqueueNextFrame([] { throw std::runtime_error("swallowed"); });
    CoroutineRunner::EnqueueNextFrame([&] { trace.push_back("b"); });
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "appended"}));
    EXPECT_EQ(frameEvents, 1);
    EXPECT_TRUE(tw.logs().empty());  // dropped without a log line
    // Queued actions run once, so the trace stays at three entries, while a frame handler stays
    // registered and is raised again.
    tw.Step();
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(frameEvents, 2);
}

TEST_F(RunnerTest, GetWaitCachesByExactDuration) {
    // Equal durations share one wait object, and the key is not rounded: 0.50001 gets an object of
    // its own.
    EXPECT_EQ(CoroutineRunner::GetWait(0.5f), CoroutineRunner::GetWait(0.5f));
    EXPECT_NE(CoroutineRunner::GetWait(0.5f), CoroutineRunner::GetWait(0.50001f));
}

TEST_F(RunnerTest, RepeatForRunsEveryNthFrame) {
    // The interval picks the frames: 3 hits frames 3, 6 and 9, 1 hits each frame, and -1 behaves
    // like 1. With 0 the action never runs, yet the routine still comes to its end.
    struct Case {
        int every;
        std::vector<int> expected;
    };
    for (const auto& c : std::vector<Case>{{3, {3, 6, 9}}, {0, {}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                            {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
        std::vector<int> hits;
        // The world is shared by all the cases and its frame counter keeps rising, so hits are
        // stored relative to this start.
        const int start = Frame();
        // 10 frames of 1/60 s each cover the duration.
        auto h = CoroutineRunner::Start(
            CoroutineRunner::RepeatFor(10.0f / 60.0f - 0.001f, [&] { hits.push_back(Frame() - start); }, c.every));
        // The duration is about 0.1657 s: nine frames make 0.15 s and ten make 0.1667 s, so the
        // tenth frame is the last. Two further steps show that nothing runs afterwards and that
        // the routine has ended.
        tw.Step(12);
        EXPECT_EQ(hits, c.expected) << "every " << c.every;
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(RunnerTest, WaitForTaskAndWaitRealtime) {
    std::vector<std::string> trace;
    Engine::TaskCompletionSource<int> pending;
    // The routine reaches its captures through the closure object, so the lambda is kept in a
    // named local that outlives the steps. Calling a temporary lambda here would leave the
    // captures dangling after the first suspension.
    auto waiter = [&]() -> Engine::Routine {
        co_await CoroutineRunner::WaitForTask(Engine::Task<int>::FromResult(1));
        trace.push_back("done-at-once");
        co_await CoroutineRunner::WaitForTask(Engine::Task<int>());
        trace.push_back("null-at-once");
        co_await CoroutineRunner::WaitForTask(pending.GetTask());
        trace.push_back("pending-done");
        co_await CoroutineRunner::WaitRealtime(0);
        trace.push_back("realtime");
    };
    CoroutineRunner::Start(waiter());
    // A finished task and an empty task cost no frame: both entries are there as soon as Start
    // returns, before any step.
    EXPECT_EQ(trace, (std::vector<std::string>{"done-at-once", "null-at-once"}));
    tw.Step(2);
    EXPECT_EQ(trace.size(), 2u);
    // The two steps above showed that the wait holds as long as the task is open; with the result
    // set, one step is enough to pass it.
    pending.SetResult(3);
    tw.Step();
    EXPECT_EQ(trace.size(), 3u);
    tw.Step();  // WaitRealtime always lasts a frame
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(RunnerTest, RealSecondsCountWhileTimeScaleIsZero) {
    Engine::Time::SetTimeScale(0);
    bool real = false, scaled = false;
    CoroutineRunner::RunAfterRealSeconds(0.05f, [&] { real = true; });
    CoroutineRunner::RunAfterDelay(0.05f, [&] { scaled = true; });
    // Four frames are about 0.067 s of real time, beyond the 0.05 s asked for, while scaled time
    // stands still at a time scale of 0.
    tw.Step(4);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    bool zero = false;
    // Unlike RunAfterDelay(0), which waits for the next frame, this runs the action inside the
    // call; no step comes before the check.
    CoroutineRunner::RunAfterRealSeconds(0, [&] { zero = true; });
    EXPECT_TRUE(zero);  // a zero duration ends at the first check
}

TEST_F(RunnerTest, PauseAndQuitEventsAndStopAndClear) {
    std::vector<bool> pauses;
    int quits = 0;
    CoroutineRunner::AddPauseHandler([&](bool p) { pauses.push_back(p); });
    CoroutineRunner::AddQuitHandler([&] { ++quits; });
    tw.world().SetApplicationPause(true);
    tw.world().SetApplicationPause(false);
    tw.world().Quit();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);

    bool ran = false;
    auto h = CoroutineRunner::RunNextFrame([&] { ran = true; });
    // The handle is taken by reference: the routine is stopped and the caller's variable emptied,
    // so a second call with it finds an empty handle, which is accepted too.
    CoroutineRunner::StopAndClear(h);
    EXPECT_FALSE(h);
    tw.Step();
    EXPECT_FALSE(ran);
    Engine::RoutineHandle empty;
    CoroutineRunner::StopAndClear(empty);
    EXPECT_FALSE(empty);
}

TEST(CoroutineRunnerAbsent, OperationsStartNothing) {
    Testing::TestWorld tw;
    bool ran = false;
    // With no runner to carry the routine, these calls return an empty handle, which callers can
    // test to learn that nothing was started.
    EXPECT_FALSE(CoroutineRunner::RunNextFrame([&] { ran = true; }));
    EXPECT_FALSE(CoroutineRunner::RunAfterDelay(0, [&] { ran = true; }));
    EXPECT_FALSE(CoroutineRunner::RunWhen([] { return true; }, [&] { ran = true; }));
    CoroutineRunner::EnqueueNextFrame([&] { ran = true; });
    // Handlers may be added before the runner exists; nothing raises them yet.
    CoroutineRunner::AddFrameHandler([&] { ran = true; });
    tw.Step(2);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(CoroutineRunner::GetWait(1.0f));
    // The handler added earlier was kept, so the first step with a runner in place sets ran.
    Engine::GameObject::Create("Runner")->AddComponent<CoroutineRunner>();
    tw.Step();
    EXPECT_TRUE(ran);
}
