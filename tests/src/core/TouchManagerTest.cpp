/*
 * Feeds scripted touches into Input and checks the events and the table of current touches that
 * TouchManager makes from them. Touches are processed when the world steps, finger by finger, and
 * the table is keyed by finger id. Pause and loss of focus end held touches at once, without a
 * step. A recorder turns the events into text lines, so their order can be compared as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/TouchManager.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"

using Core::TouchManager;
using Platform::Input;
using Platform::TouchPhase;

namespace {
// Records "<event>:<finger>" for each raised event.
struct Recorder {
    std::vector<std::string> lines;
    explicit Recorder(TouchManager* tm) {
        // The handlers hold this recorder's address, so it must stay in place and alive while
        // events can still reach it.
        auto add = [this](TouchManager::TouchEvent& e, std::string name) {
            e.Add([this, name](const Platform::Touch& t) { lines.push_back(name + ":" + std::to_string(t.fingerId)); }).Detach();
        };
        add(tm->onTouchBegan, "began");
        add(tm->onTouchEnded, "ended");
        add(tm->onTouchCanceled, "canceled");
        add(tm->onTouchEndedOrCanceled, "endedOrCanceled");
    }
};
}  // namespace

TEST(TouchManager, InstanceIsMadeOnceOnItsOwnObject) {
    Testing::TestWorld tw;
    TouchManager* tm = TouchManager::Instance();
    ASSERT_TRUE(tm);
    EXPECT_EQ(tm->gameObject()->name(), "TouchManager");
    EXPECT_EQ(TouchManager::Instance(), tm);
    tw.world().DestroyImmediate(tm->gameObject());
    // Once its object is destroyed, the manager is made anew on the next request.
    EXPECT_NE(TouchManager::Instance(), nullptr);
}

TEST(TouchManager, EventsInTouchOrderEveryFrame) {
    Testing::TestWorld tw;
    Recorder rec(TouchManager::Instance());
    auto& in = Input::Current();
    in.BeginTouch(0, {1, 1});
    in.BeginTouch(1, {2, 2});
    in.BeginTouch(2, {3, 3});
    tw.Step();
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"began:0", "began:1", "began:2"}));
    EXPECT_EQ(TouchManager::Instance()->CurrentTouches().size(), 3u);
    // The began lines are dropped so that the next check sees only how the touches end.
    rec.lines.clear();
    in.EndTouch(0);
    in.EndTouch(1);
    in.CancelTouch(2);
    tw.Step();
    // Each finger's events before the next finger's; a cancel is never an end.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"ended:0", "endedOrCanceled:0", "ended:1", "endedOrCanceled:1",
                                                   "canceled:2", "endedOrCanceled:2"}));
    // After one more frame the finished touches must have left the table.
    tw.Step();
    EXPECT_TRUE(TouchManager::Instance()->CurrentTouches().empty());
}

TEST(TouchManager, LaterTouchWithSameFingerReplacesEarlierInTable) {
    Testing::TestWorld tw;
    TouchManager* tm = TouchManager::Instance();
    // Finger 5 appears twice in the same frame. The table has one entry per finger, so the later
    // position (9, 9) wins over (1, 1).
    Input::Current().QueueTouches({{5, TouchPhase::Began, {1, 1}, {}, 0.0f, 1}, {5, TouchPhase::Moved, {9, 9}, {}, 0.0f, 1}});
    tw.Step();
    ASSERT_EQ(tm->CurrentTouches().size(), 1u);
    EXPECT_EQ(tm->CurrentTouches().at(5).position, glm::vec2(9, 9));
}

TEST(TouchManager, PauseAndFocusEndHeldTouches) {
    Testing::TestWorld tw;
    TouchManager* tm = TouchManager::Instance();
    auto& in = Input::Current();
    in.BeginTouch(7, {1, 1});
    tw.Step();
    {
        // The recorder is attached after the touch began, so it sees only what the pause raises.
        Recorder rec(tm);
        tw.world().SetApplicationPause(true);
        // The pause raises just the combined event, neither "ended" nor "canceled", and does so
        // within the call.
        EXPECT_EQ(rec.lines, (std::vector<std::string>{"endedOrCanceled:7"}));
        EXPECT_TRUE(tm->CurrentTouches().empty());
        tw.world().SetApplicationPause(false);
        // Resuming adds no further event.
        EXPECT_EQ(rec.lines.size(), 1u);
    }
    // Without handlers the table is still cleared.
    tw.Step();
    // The recorder is gone by now, so its handler for this event has to be removed before the
    // focus loss ends the touch.
    TouchManager::Instance()->onTouchEndedOrCanceled.Clear();
    // The finger was never lifted in Input, so the step after the pause has put it back into the
    // table.
    ASSERT_EQ(tm->CurrentTouches().size(), 1u);
    tw.world().SetApplicationFocus(false);
    EXPECT_TRUE(tm->CurrentTouches().empty());
}
