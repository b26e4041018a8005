/*
 * Checks how the interface adapts to the screen: sorting it into aspect classes, choosing camera
 * settings by class, and moving a frame's anchors inside the safe area. Each test sets the static
 * Screen values first, then either calls the code directly or steps the world so that the
 * components notice the change themselves. Handlers count the updates, which shows both that a
 * change is applied and that an unchanged screen causes no further work.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "support/TestWorld.h"
#include "ui/screen/SafeAreaApplyer.h"
#include "ui/screen/ScreenRatioDetector.h"
#include "ui/screen/ScreenRatioSettings.h"

using namespace Quillory::UI;
using Engine::GameObject;
using Engine::Screen;

namespace {

TEST(AspectRatioDetector, ClassesOfCommonScreens) {
    Testing::TestWorld tw;
    struct Case {
        int32_t width, height;
        AspectRatio expected;
    };
    const Case cases[] = {
        {1080, 1920, AspectRatio::AR_16x9},    {1080, 2160, AspectRatio::AR_2x1},
        {1125, 2436, AspectRatio::AR_iPhoneX}, {1536, 2048, AspectRatio::AR_4x3},
        {1200, 1920, AspectRatio::AR_16x10},   {100, 171, AspectRatio::AR_16x9},  // exactly 1.71
        {100, 190, AspectRatio::AR_16x9},      // exactly 1.9
        {100, 210, AspectRatio::AR_2x1},       // exactly 2.1
        {100, 159, AspectRatio::AR_16x10},     {100, 158, AspectRatio::AR_4x3},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(AspectRatioDetector::GetAspectRatio(), c.expected) << c.width << " x " << c.height;
    }
}

// tw must stay declared before camera: members are initialised in order, and the camera's object
// is created in its initialiser.
struct AspectRatioSettingsTest : ::testing::Test {
    int updates = 0;
    Testing::TestWorld tw;
    Render::Camera* camera = GameObject::Create("Camera")->AddComponent<Render::Camera>();

    // List, cameras and handler are set before activation because the first choice is made right
    // then, and the handler has to count it. The null in cameraList must be tolerated.
    AspectRatioSettings* Make(std::vector<AspectRatioSettings::Settings> list) {
        GameObject* go = GameObject::Create("Settings");
        go->SetActive(false);
        auto* s = go->AddComponent<AspectRatioSettings>();
        s->settingsList = std::move(list);
        s->cameraList = {camera, nullptr};
        s->onAspectRatioUpdate.Add([this] { ++updates; }).Detach();
        go->SetActive(true);
        return s;
    }
};

TEST_F(AspectRatioSettingsTest, PicksTheMatchingEntryElseTheFallbackAndFollowsWidthChanges) {
    // A size that no entry uses, so it is plain whether an entry's number reached the camera.
    camera->SetOrthographicSize(7);
    Screen::SetResolution(1080, 1920);
    auto* s = Make({{"tall", AspectRatio::AR_2x1, 1.2f}, {"any", AspectRatio::None, 1.0f}, {"wide", AspectRatio::AR_16x9, 0.9f}});
    // The matching entry wins over an earlier fallback.
    EXPECT_EQ(s->currentSettings()->name, "wide");
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 0.9f);
    EXPECT_EQ(updates, 1);
    // The same size again must not count as a change.
    Screen::SetResolution(1080, 1920);
    tw.Step();
    EXPECT_EQ(updates, 1);
    Screen::SetResolution(900, 1920);  // 2.13: no entry, the fallback
    tw.Step();
    EXPECT_EQ(s->currentSettings()->name, "any");
    // The detected class is kept even when the fallback entry, whose own class is None, supplies
    // the settings.
    EXPECT_EQ(s->currentAspectRatio, AspectRatio::AR_iPhoneX);
    EXPECT_EQ(updates, 2);
}

TEST_F(AspectRatioSettingsTest, NothingAppliedWithoutAMatchOrFallback) {
    camera->SetOrthographicSize(7);
    Screen::SetResolution(1536, 2048);
    auto* s = Make({{"tall", AspectRatio::AR_2x1, 1.2f}});
    // 2048 / 1536 is about 1.33, so 4x3, and the list has neither that class nor a None entry. No
    // handler runs and the camera keeps its 7.
    EXPECT_EQ(s->currentSettings(), nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.0f);
}

struct SafeAreaTest : ::testing::Test {
    int applied = 0;
    Testing::TestWorld tw;
    Gui::Widget* rect = nullptr;
    SafeAreaApplyer* applyer = nullptr;

    // An interface root 1334 high holding a frame anchored on all sides with top -10, bottom 10.
    SafeAreaTest() {
        GameObject* rootGo = GameObject::Create("UIRoot");
        rootGo->AddComponent<Gui::UIRoot>()->manualHeight = 1334;
        auto* screen = rootGo->AddComponent<Gui::Widget>();
        screen->SetDimensions(750, 1334);
        rect = GameObject::Create("Frame", rootGo->transform())->AddComponent<Gui::Widget>();
        rect->SetAnchor(rootGo->transform(), 0, 10, 0, -10);
        GameObject* go = GameObject::Create("SafeArea", rootGo->transform());
        go->SetActive(false);
        applyer = go->AddComponent<SafeAreaApplyer>();
        // Set with the handler before activation, while the frame already has its original offsets
        // of -10 and 10 for the applyer to start from.
        applyer->rectToApply = rect;
        applyer->onSafeAreaApply.Add([this] { ++applied; }).Detach();
        go->SetActive(true);
    }
};

TEST_F(SafeAreaTest, OffsetsFollowTheSafeAreaWithoutAccumulating) {
    struct Case {
        Engine::ScreenRect safe;
        int32_t top, bottom;
    };
    // Insets are scaled from screen pixels to the root's height of 1334 and the result is rounded
    // up. In the first row 2436 - 102 - 2290 = 44 pixels are cut at the top: 44 / 2436 x 1334 is
    // about 24.1, so -34.1 becomes -34. At the bottom 102 pixels give about 55.9, so 65.9 becomes
    // 66.
    const Case cases[] = {
        {{0, 102, 1125, 2290}, -34, 66},  // notch and home bar
        {{0, 0, 1125, 2436}, -10, 10},    // the whole screen
        {{0, 0, 1125, 2300}, -84, 10},    // a notch only: ceil(-10 - 136/2436 x 1334)
        {{0, 102, 1125, 2290}, -34, 66},  // again: computed from the saved offsets
    };
    Screen::SetResolution(1125, 2436);
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.safe);
        applyer->SafeAreaApply();
        EXPECT_EQ(rect->topAnchor.absolute, c.top);
        EXPECT_EQ(rect->bottomAnchor.absolute, c.bottom);
    }
    // The frame itself follows: 1334 high less both offsets.
    EXPECT_EQ(rect->height(), 1334 - 34 - 66);
}

TEST_F(SafeAreaTest, AppliedOnTheFirstFrameAndOneFrameAfterAResize) {
    Screen::SetResolution(1125, 2436);
    tw.Step();
    EXPECT_EQ(applied, 1);
    tw.Step(3);
    EXPECT_EQ(applied, 2);  // the ratio seen first counts as a change from none
    Screen::SetSafeArea(Engine::ScreenRect{0, 102, 1125, 2290});
    // One pixel less in width is enough to change the ratio. The height stays the same, so the top
    // offset is again -34.
    Screen::SetResolution(1124, 2436);
    tw.Step();
    // The first step after the resize must not apply anything yet; the new safe area is taken up
    // on the next one.
    EXPECT_EQ(applied, 2);
    tw.Step();
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(rect->topAnchor.absolute, -34);
}

}  // namespace
