/*
 * Checks a static queue that runs interface actions one at a time. Each entry has an action, a
 * condition that says it has finished, and optionally a condition that must hold before it starts.
 * The conditions are polled as the world steps, and an entry's finish lets the next one begin.
 */
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/UIActionQueue.h"

using Quillory::UI::UIActionQueue;

namespace {

struct UIActionQueueTest : ::testing::Test {
    Testing::TestWorld tw;
    // The queue's work runs on a CoroutineRunner, so every test's fresh world needs one before the
    // first Enqueue.
    UIActionQueueTest() { Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>(); }
};

TEST_F(UIActionQueueTest, RunsOneAfterAnotherInOrder) {
    std::vector<int> ran;
    bool done[3] = {false, false, false};
    // The index is captured by value because the loop variable changes, while ran and done are
    // captured by reference and must outlive the queue's use of them.
    for (int i = 0; i < 3; ++i) UIActionQueue::Enqueue([&, i] { ran.push_back(i); }, [&, i] { return done[i]; });
    EXPECT_EQ(ran, (std::vector<int>{0}));  // the first entry runs in the step that takes it
    tw.Step(5);
    EXPECT_EQ(ran, (std::vector<int>{0}));
    done[0] = true;
    tw.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    done[2] = true;  // the third waits for the second regardless
    tw.Step(3);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    done[1] = true;
    // The step limit keeps a stuck queue from looping for ever.
    tw.StepUntil([] { return !UIActionQueue::IsRunning(); }, 10);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(UIActionQueue::IsRunning());
}

// The action waits while the third argument is false and runs in the step after it turns true.
TEST_F(UIActionQueueTest, BeforeConditionHoldsTheActionBack) {
    bool ready = false;
    int ran = 0;
    UIActionQueue::Enqueue([&] { ++ran; }, [] { return true; }, [&] { return ready; });
    tw.Step(3);
    EXPECT_EQ(ran, 0);
    ready = true;
    tw.Step();
    EXPECT_EQ(ran, 1);
}

TEST_F(UIActionQueueTest, AfterStopTheRestRunsWhenSomethingNewIsQueued) {
    std::vector<int> ran;
    // This entry never reports being finished, so it blocks the second one until the runner is
    // stopped.
    UIActionQueue::Enqueue([&] { ran.push_back(0); }, [] { return false; });
    UIActionQueue::Enqueue([&] { ran.push_back(1); }, [] { return true; });
    tw.Step(2);
    UIActionQueue::StopRunner();
    EXPECT_FALSE(UIActionQueue::IsRunning());
    // Stopping keeps the entries still waiting, and this call starts the runner again, so 1 runs
    // before 2.
    UIActionQueue::Enqueue([&] { ran.push_back(2); }, [] { return true; });
    tw.Step(4);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));  // the waited-on entry was dropped
}

// An exception from an action is caught and logged, and the queue goes on to the next entry.
TEST_F(UIActionQueueTest, FailingActionDoesNotWedgeTheQueue) {
    int ran = 0;
    UIActionQueue::Enqueue([] { throw std::runtime_error("boom"); }, [] { return true; });
    UIActionQueue::Enqueue([&] { ++ran; }, [] { return true; });
    tw.Step(3);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(tw.HasLineContaining("boom"));
}

}  // namespace
