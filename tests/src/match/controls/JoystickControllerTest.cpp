#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "match/controls/JoyctickBlockWindow.h"
#include "match/controls/JoystickController.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Platform::TouchPhase;

namespace {

// A 1080 x 1920 portrait screen, interface factor 1, the narrow-screen default layout.
class JoystickTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        JoystickController::Hooks h;
        h.registerTap = [this](glm::vec2 p) { taps.push_back(p); };
        h.clearTaps = [this] { taps.clear(); };
        h.haptic = [this](int32_t s) { haptics.push_back(s); };
        h.autorunSetting = [this] { return autorunSetting; };
        h.isOnInterfaceZone = [this](glm::vec2 p) { return p.x > 1000.0f; };  // a button at the right edge
        h.localPlayerAlive = [this] { return alive; };
        h.markAutoRunUsed = [this] { ++autoRunMarks; };
        joy = std::make_unique<JoystickController>(h);
        joy->Start(JoystickController::Layout{}, false, 0);
        joy->Swiped.Add([this](float sq) { swipes.push_back(sq); }).Detach();
        home = joy->BaseCentrePx();
        r = joy->StickRadiusPx();
    }

    void Frame(std::vector<Platform::Touch> touches = {}) {
        now += Dt;
        joy->Update(touches, now, Dt);
    }
    static Platform::Touch T(TouchPhase ph, glm::vec2 at, int32_t finger = 0) {
        Platform::Touch t;
        t.fingerId = finger;
        t.phase = ph;
        t.position = at;
        return t;
    }
    void Begin(glm::vec2 at, int32_t finger = 0) { Frame({T(TouchPhase::Began, at, finger)}); }
    void Move(glm::vec2 at, int32_t finger = 0) { Frame({T(TouchPhase::Moved, at, finger)}); }
    void End(glm::vec2 at, int32_t finger = 0) { Frame({T(TouchPhase::Ended, at, finger)}); }
    void HoldFor(glm::vec2 at, double seconds) {
        for (double t = 0; t < seconds; t += Dt) Move(at);
    }
    // Drags straight down far past the outer area until auto-run engages, then lifts.
    void EngageAutoRun() {
        Begin(home);
        const glm::vec2 far = home + glm::vec2(0, -6 * r);
        HoldFor(far, 0.2);
        ASSERT_TRUE(joy->IsAutoHold());
        End(far);
    }

    Testing::TestWorld tw;
    std::unique_ptr<JoystickController> joy;
    std::vector<glm::vec2> taps;
    std::vector<int32_t> haptics;
    std::vector<float> swipes;
    bool autorunSetting = true;
    bool alive = true;
    int autoRunMarks = 0;
    double now = 0;
    glm::vec2 home;
    float r = 0;
};

}  // namespace

TEST_F(JoystickTest, DerivedMeasuresKeepScreenAndInterfaceUnitsApart) {
    EXPECT_FLOAT_EQ(joy->Scale(), 1.9f);  // 9:16 with the default stored scale 0.5
    EXPECT_FLOAT_EQ(r, 400 * 1.9f * 0.5f - 70 * 1.9f);
    EXPECT_FLOAT_EQ(joy->FullRadiusPx(), 380.0f);
    EXPECT_EQ(joy->AnchorPx(), glm::vec2(540, 270));
    EXPECT_EQ(home, glm::vec2(540, 960 - 543));
    EXPECT_EQ(JoystickController::instance(), joy.get());

    // A screen factor of 2 doubles every screen measure and keeps the scale.
    JoystickController::Layout l;
    l.screenFactor = 2.0f;
    JoystickController other({});
    other.Start(l, false, 0);
    EXPECT_FLOAT_EQ(other.Scale(), 1.9f);
    EXPECT_FLOAT_EQ(other.StickRadiusPx(), 2 * r);
    EXPECT_EQ(other.AnchorPx(), glm::vec2(540, 540));
    EXPECT_EQ(other.BaseCentrePx(), glm::vec2(540, 960 - 2 * 543));
}

TEST_F(JoystickTest, ThresholdsOfThePushedStick) {
    struct Case {
        float radii;
        bool held, medium, full;
    } cases[] = {{0.2f, false, false, false}, {0.3f, true, false, false}, {0.5f, true, true, false},
                 {0.66f, true, true, true},   {3.0f, true, true, true}};
    for (const auto& c : cases) {
        const glm::vec2 start{300, 300};
        Begin(start);
        Move(start + glm::vec2(c.radii * r, 0));
        EXPECT_EQ(joy->IsHeld(), c.held) << c.radii;
        EXPECT_EQ(joy->IsPushedMedium(), c.medium) << c.radii;
        EXPECT_EQ(joy->IsPushedFull(), c.full) << c.radii;
        EXPECT_LE(glm::length(joy->value()), 1.0f + 1e-6f);
        if (c.radii < 1.2f) {
            EXPECT_NEAR(joy->Direction().x, c.radii, 1e-4f);  // unclamped
        }
        End(start + glm::vec2(c.radii * r, 0));
        EXPECT_FALSE(joy->IsHeld());
        EXPECT_EQ(joy->value(), glm::vec2(0.0f));
    }
}

TEST_F(JoystickTest, ReleaseDelayThenAHapticPulse) {
    const glm::vec2 start{300, 300};
    Begin(start);
    Move(start + glm::vec2(0.5f * r, 0));
    ASSERT_TRUE(joy->IsPushedMedium());
    const glm::vec2 back = start + glm::vec2(0.2f * r, 0);
    int frames = 0;
    while (joy->IsHeld() && frames < 60) {
        Move(back);
        ++frames;
    }
    // 0.15 s at 60 frames a second: held for 8 frames, cleared on the 9th.
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(haptics, std::vector<int32_t>{2});
    EXPECT_FALSE(joy->IsPushedMedium());
    EXPECT_FALSE(joy->IsPushedFull());
    HoldFor(back, 0.3);
    EXPECT_EQ(haptics.size(), 1u);  // one pulse per let-go

    // Lifting clears at once, without a pulse.
    Move(start + glm::vec2(0.9f * r, 0));
    End(start + glm::vec2(0.9f * r, 0));
    EXPECT_FALSE(joy->IsHeld());
    EXPECT_EQ(haptics.size(), 1u);
    EXPECT_EQ(joy->BaseCentrePx(), home);
    EXPECT_EQ(joy->KnobPx(), home);
}

TEST_F(JoystickTest, AutoRunEngagesOutsideTheOuterAreaAndATapStopsIt) {
    Begin(home);
    const glm::vec2 far = home + glm::vec2(0, -6 * r);
    Move(far);
    EXPECT_TRUE(joy->IsHoldPointShown());
    EXPECT_FALSE(joy->IsAutoHold());
    HoldFor(far, 0.05);
    EXPECT_FALSE(joy->IsAutoHold());  // not yet 0.1 s outside
    HoldFor(far, 0.07);
    ASSERT_TRUE(joy->IsAutoHold());
    EXPECT_TRUE(joy->IsArrowShown());
    EXPECT_EQ(autoRunMarks, 1);
    EXPECT_EQ(haptics, std::vector<int32_t>{2});
    End(far);
    // The character keeps running with the last value; only the base went home.
    EXPECT_TRUE(joy->IsAutoHold());
    EXPECT_NEAR(joy->value().y, -1.0f, 1e-4f);
    EXPECT_EQ(joy->BaseCentrePx(), home);
    EXPECT_TRUE(joy->IsInputAcive());
    EXPECT_FALSE(joy->IsInputRealAcive());
    HoldFor(far, 0.5);  // no finger: still running
    Frame();
    EXPECT_TRUE(joy->IsAutoHold());

    // A quick tap elsewhere in the joystick area stops it.
    const glm::vec2 tap = home + glm::vec2(0.5f * r, 0.1f * r);
    Begin(tap);
    EXPECT_TRUE(joy->IsAutoHold());  // within the grace while it is short
    End(tap);
    EXPECT_FALSE(joy->IsAutoHold());
    EXPECT_FALSE(joy->IsArrowShown());
    EXPECT_EQ(joy->value(), glm::vec2(0.0f));
    // A new touch at the base does not turn it back on from the old outside time.
    Begin(home);
    HoldFor(home, 0.2);
    EXPECT_FALSE(joy->IsAutoHold());
}

TEST_F(JoystickTest, AutoRunNeedsTheSettingAndThePermission) {
    autorunSetting = false;
    Begin(home);
    HoldFor(home + glm::vec2(0, -6 * r), 0.3);
    EXPECT_FALSE(joy->IsAutoHold());
    End(home);

    autorunSetting = true;
    JoystickController tutorial(JoystickController::Hooks{});
    tutorial.Start(JoystickController::Layout{}, true, 2);
    EXPECT_EQ(tutorial.AutoHoldMode(), AutoHoldType::Disabled);
    tutorial.Start(JoystickController::Layout{}, true, 3);
    EXPECT_EQ(tutorial.AutoHoldMode(), AutoHoldType::InPoint);
}

TEST_F(JoystickTest, ARetouchFarFromTheBaseKeepsAutoRunUntilItComesWithinTheFullRadius) {
    EngageAutoRun();
    haptics.clear();
    const glm::vec2 away = home + glm::vec2(-1.8f * r, -0.5f * r);  // farther than F = 1.54 R
    ASSERT_GT(glm::length(away - home), joy->FullRadiusPx());
    Begin(away);
    HoldFor(away, 0.2);  // past the grace
    EXPECT_TRUE(joy->IsAutoHold());
    EXPECT_LT(joy->value().x, -0.9f);  // the run direction follows the finger
    const glm::vec2 left = home + glm::vec2(-1.7f * r, 0.3f * r);
    Move(left);
    EXPECT_TRUE(joy->IsAutoHold());
    EXPECT_GT(joy->value().y, 0.0f);
    Move(home + glm::vec2(0.5f * r, 0));  // within F
    EXPECT_FALSE(joy->IsAutoHold());
    EXPECT_TRUE(joy->IsHeld());
}

TEST_F(JoystickTest, SwipesByLengthDirectionTimeAndTurn) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;  // in radii from the start, one point a frame
        bool swipe;
    } cases[] = {
        {"right 0.7 R", {{0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {0.7f, 0}}, true},
        {"up 0.7 R", {{0, 0.2f}, {0, 0.4f}, {0, 0.6f}, {0, 0.7f}}, false},
        {"up 0.85 R", {{0, 0.3f}, {0, 0.6f}, {0, 0.85f}}, true},
        {"turns half-way", {{0.2f, 0}, {0.4f, 0}, {0.4f, 0.3f}, {0.4f, 0.8f}}, false},
        {"too slow", {{0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0},
                      {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.1f, 0}, {0.5f, 0}, {0.9f, 0}},
         false},
    };
    for (const auto& c : cases) {
        swipes.clear();
        const glm::vec2 start{300, 300};
        Begin(start);
        glm::vec2 last = start;
        for (glm::vec2 step : c.path) {
            last = start + step * r;
            Move(last);
        }
        End(last);
        EXPECT_EQ(!swipes.empty(), c.swipe) << c.name;
        if (c.swipe && !swipes.empty()) {
            EXPECT_NEAR(swipes[0], glm::dot(last - start, last - start), 1.0f) << c.name;
        }
    }
}

TEST_F(JoystickTest, TapsOnlyFromTheUpperScreenAndFromReleasesWhereTheyBegan) {
    // Upper half: a tap for the hint, the stick untouched.
    Begin({500, 1500});
    EXPECT_FALSE(joy->IsInputRealAcive());
    EXPECT_EQ(taps.size(), 1u);
    End({500, 1500});
    // On an interface control: neither.
    Begin({1050, 300});
    EXPECT_FALSE(joy->IsInputRealAcive());
    EXPECT_EQ(taps.size(), 1u);
    End({1050, 300});
    // In the joystick area: reserved, so no tap at the touch; a release where it began is one.
    Begin({400, 300});
    EXPECT_TRUE(joy->IsInputRealAcive());
    EXPECT_EQ(taps.size(), 1u);
    End({410, 310});
    EXPECT_EQ(taps.size(), 2u);
    // Released far from where it began: no tap.
    Begin({400, 300});
    Move({400, 300 - 0.5f * r});
    HoldFor({400, 300 - 0.5f * r}, 0.3);
    End({400, 300 - 0.5f * r});
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(JoystickTest, OnlyTheTrackedFingerSteers) {
    Begin({300, 300}, 1);
    Frame({T(TouchPhase::Moved, {300 + 0.5f * r, 300}, 1), T(TouchPhase::Began, {700, 300}, 2)});
    EXPECT_NEAR(joy->value().x, 0.5f, 1e-4f);
    Frame({T(TouchPhase::Moved, {300 + 0.5f * r, 300}, 1), T(TouchPhase::Moved, {300, 300 + r}, 2)});
    EXPECT_NEAR(joy->value().y, 0.0f, 1e-4f);
    Frame({T(TouchPhase::Stationary, {300 + 0.5f * r, 300}, 1), T(TouchPhase::Ended, {300, 300 + r}, 2)});
    EXPECT_TRUE(joy->IsHeld());
    Frame({T(TouchPhase::Canceled, {300 + 0.5f * r, 300}, 1)});
    EXPECT_FALSE(joy->IsHeld());
    EXPECT_FALSE(joy->IsInputRealAcive());
}

TEST_F(JoystickTest, BlockWindowSuspendsInput) {
    auto* go = tw.world().CreateGameObject("Window");
    go->AddComponent<JoyctickBlockWindow>();
    tw.Step();
    ASSERT_TRUE(JoyctickBlockWindow::IsAnyOpen());
    Begin({300, 300});
    EXPECT_FALSE(joy->IsInputRealAcive());
    EXPECT_TRUE(taps.empty());
    go->SetActive(false);
    tw.Step();
    EXPECT_FALSE(JoyctickBlockWindow::IsAnyOpen());
    Begin({300, 300});
    EXPECT_TRUE(joy->IsInputRealAcive());
}

TEST_F(JoystickTest, EnablingFollowsThePlayerAndTheMatch) {
    joy->OnLocalPlayerSpawned();
    EXPECT_FALSE(joy->IsEnabled());
    joy->OnMatchStarted();  // no game mode controller: a live player is enough
    EXPECT_TRUE(joy->IsEnabled());
    EXPECT_TRUE(joy->IsVisualRootActive());
    EXPECT_EQ(joy->LastTween(), "tweener");
    Begin({300, 300});
    Move({300 + r, 300});
    ASSERT_TRUE(joy->IsHeld());
    alive = false;
    joy->OnKilled();
    EXPECT_FALSE(joy->IsEnabled());
    EXPECT_FALSE(joy->IsHeld());
    EXPECT_EQ(joy->value(), glm::vec2(0.0f));
    Move({300 + r, 300});  // input ignored while disabled
    EXPECT_FALSE(joy->IsHeld());
    joy->OnRespawned();  // still dead
    EXPECT_FALSE(joy->IsEnabled());
    alive = true;
    joy->OnRespawned();
    EXPECT_TRUE(joy->IsEnabled());
    joy->OnMatchFinished();
    EXPECT_FALSE(joy->IsEnabled());
    EXPECT_EQ(joy->LastTween(), "disableTweener");
}

TEST_F(JoystickTest, TheBaseFollowsTowardTheAnchorOnly) {
    // The anchor (540, 270) lies to the right of (300, 300).
    Begin({300, 300});
    HoldFor({300 - 2 * r, 300}, 0.5);  // away from the anchor
    EXPECT_EQ(joy->BaseCentrePx(), glm::vec2(300, 300));
    End({300 - 2 * r, 300});
    ASSERT_FALSE(joy->IsAutoHold());
    Begin({300, 300});
    HoldFor({300 + 2 * r, 300}, 2.0);  // toward it: drifts, and stops at the anchor's projection
    EXPECT_GT(joy->BaseCentrePx().x, 300.0f);
    EXPECT_LE(joy->BaseCentrePx().x, 540.0f + 1e-3f);
}
