/*
 * Feeds touches, keys and pointer events to the input and checks what each frame reports. Queued
 * events stay invisible until a world step turns them into that frame's state, so the tests
 * alternate between queueing and stepping. Began, Ended, key down and key up each last one frame,
 * while a held finger or key is reported until it is released.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/TestWorld.h"

using Platform::Input;
using Platform::KeyCode;
using Platform::Touch;
using Platform::TouchPhase;

namespace {
std::vector<std::pair<int32_t, TouchPhase>> Phases(const Input& in) {
    std::vector<std::pair<int32_t, TouchPhase>> out;
    // Keeps the order of the touches, so comparing with a list also checks the order and the
    // number of fingers.
    for (const auto& t : in.touches()) out.emplace_back(t.fingerId, t.phase);
    return out;
}
}  // namespace

TEST(Input, TapTakesTwoFramesAndHeldFingersAreStationary) {
    Testing::TestWorld tw;
    auto& in = Input::Current();
    in.BeginTouch(0, {10, 10});
    // Arrives in the same frame as the begin. The end is held back to the next step, so a quick
    // tap still shows both Began and Ended.
    in.EndTouch(0);
    in.BeginTouch(1, {50, 50});
    EXPECT_EQ(in.touchCount(), 0);  // nothing before the input step
    tw.Step();
    EXPECT_EQ(Phases(in), (std::vector<std::pair<int32_t, TouchPhase>>{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
    tw.Step();
    EXPECT_EQ(Phases(in), (std::vector<std::pair<int32_t, TouchPhase>>{{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}}));
    in.MoveTouch(1, {53, 46});
    tw.Step();
    ASSERT_EQ(in.touchCount(), 1);
    // The argument is an index into this frame's touches, not a finger id: finger 0 has gone, so
    // finger 1 is at index 0.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // From (50, 50) to (53, 46).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(3, -4));
    EXPECT_FLOAT_EQ(in.GetTouch(0).deltaTime, 1.0f / 60.0f);
    in.CancelTouch(1);
    tw.Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    tw.Step();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_THROW(in.GetTouch(0), std::out_of_range);
}

TEST(Input, MovingOrLiftingAFingerThatIsNotDownIsIgnored) {
    Testing::TestWorld tw;
    auto& in = Input::Current();
    in.MoveTouch(4, {1, 1});
    in.EndTouch(4);
    tw.Step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, RawFramesAreReportedExactlyOnePerStep) {
    Testing::TestWorld tw;
    auto& in = Input::Current();
    Touch a{3, TouchPhase::Began, {1, 2}, {0, 0}, 0.0f, 1};
    Touch b{3, TouchPhase::Moved, {4, 2}, {3, 0}, 0.0f, 1};
    // A queued frame is passed on as it stands, even with one finger in it twice; its phases are
    // not spread over steps. The empty frame queued next is a frame of its own and takes the
    // second step.
    in.QueueTouches({a, b});
    in.QueueTouches({});
    tw.Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).position, glm::vec2(4, 2));
    tw.Step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, KeysDownUpAndHeldPerFrame) {
    Testing::TestWorld tw;
    auto& in = Input::Current();
    in.QueueKeyDown(KeyCode::Escape);
    tw.Step();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    tw.Step();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    in.QueueKeyUp(KeyCode::Escape);
    // Down and up fall in one frame, so both edges are reported although the key never counts as
    // held.
    in.QueueKeyTap(KeyCode::Space);
    tw.Step();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
    // Takes effect at once, without a step.
    in.ResetInputAxes();
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Space));
}

TEST(Input, PointerButtonEmulatesFingerZero) {
    Testing::TestWorld tw;
    auto& in = Input::Current();
    in.emulateTouchesWithPointer = true;
    in.SetPointerPosition({100, 200});
    in.QueuePointerDown();
    tw.Step();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(Phases(in), (std::vector<std::pair<int32_t, TouchPhase>>{{0, TouchPhase::Began}}));
    // Moving the pointer while the button is down moves the emulated finger as well.
    in.SetPointerPosition({110, 200});
    tw.Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.mousePosition(), glm::vec2(110, 200));
    in.QueuePointerUp();
    tw.Step();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    // The finger is still listed in the frame of its release, just like a real one.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}
