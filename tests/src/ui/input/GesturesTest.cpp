#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/tools/QuilTools.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UICamera.h"
#include "support/TestWorld.h"
#include "ui/WindowDialog.h"
#include "ui/WindowsManager.h"
#include "ui/input/DragGesture.h"
#include "ui/input/PinchGesture.h"
#include "ui/input/RotateGesture.h"
#include "ui/input/TapGesture.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// Screen 1280 x 720 and one interface unit per pixel: world (0, 0) is screen (640, 360).
struct GesturesTest : ::testing::Test {
    struct Counts {
        int start = 0, end = 0;
    };
    Counts counts;  // outlives the world, whose teardown still ends gestures
    Testing::TestWorld tw;
    Gui::UICamera* camera = nullptr;
    Gui::Widget* rect = nullptr;

    GesturesTest() {
        WindowsManager::Init();
        camera = GameObject::Create("UICamera")->AddComponent<Gui::UICamera>();
        rect = GameObject::Create("Area")->AddComponent<Gui::Widget>();
        rect->SetDimensions(200, 200);  // screen 540..740 x 260..460
    }
    Platform::Input& In() { return Platform::Input::Of(tw.world()); }

    template <class G>
    G* Make(Gui::Widget* area = nullptr) {
        GameObject* go = GameObject::Create("Gesture");
        go->SetActive(false);
        G* g = go->AddComponent<G>();
        g->uiRect = area ? area : rect;
        go->SetActive(true);
        return g;
    }
    void Watch(BaseGesture* g) {
        counts = {};
        g->onStart.Add([this] { ++counts.start; }).Detach();
        g->onEnd.Add([this] { ++counts.end; }).Detach();
    }
};

const glm::vec2 kInside{640, 360};
const glm::vec2 kOutside{100, 100};

TEST_F(GesturesTest, AdmissionTestsOnlyTheTouchDown) {
    auto* drag = Make<DragGesture>();
    auto* ignored = GameObject::Create("Ignored")->AddComponent<Gui::Widget>();
    ignored->SetDimensions(40, 40);  // screen 620..660 x 340..380
    drag->ignoredUiRects.push_back(ignored);

    // Inside an active ignored rectangle: refused although inside the area.
    In().BeginTouch(0, kInside);
    tw.Step();
    EXPECT_TRUE(drag->fingerIds.empty());
    In().EndTouch(0);
    tw.Step(2);

    // The same rectangle inactive has no effect.
    ignored->gameObject()->SetActive(false);
    In().BeginTouch(1, kInside);
    tw.Step();
    EXPECT_EQ(drag->fingerIds, std::vector<int32_t>{1});
    EXPECT_TRUE(drag->Occurring());
    In().EndTouch(1);
    tw.Step(2);

    // Begun outside and slid in: never admitted.
    In().BeginTouch(2, kOutside);
    tw.Step();
    In().MoveTouch(2, kInside);
    tw.Step(2);
    EXPECT_TRUE(drag->fingerIds.empty());
    EXPECT_FALSE(drag->Occurring());
}

TEST_F(GesturesTest, WindowMustBeOnTopAtTouchDown) {
    auto* own = GameObject::Create("Own")->AddComponent<WindowDialog>();
    auto* drag = Make<DragGesture>();
    drag->window = own;
    auto* other = GameObject::Create("Other")->AddComponent<WindowDialog>();
    ASSERT_EQ(WindowsManager::TopWindow(), other);
    In().BeginTouch(0, kInside);
    tw.Step();
    other->gameObject()->SetActive(false);
    tw.Step();
    EXPECT_TRUE(drag->fingerIds.empty());  // the held finger is not tested again
    In().BeginTouch(1, kInside);
    tw.Step();
    EXPECT_EQ(drag->fingerIds, std::vector<int32_t>{1});
}

TEST_F(GesturesTest, MissingCameraAdmitsNothing) {
    auto* drag = Make<DragGesture>();
    tw.world().DestroyImmediate(camera->gameObject());
    In().BeginTouch(0, kInside);
    tw.Step();
    EXPECT_TRUE(drag->fingerIds.empty());
}

TEST_F(GesturesTest, DragDeltaFollowsThePointerAndEndsOnce) {
    auto* drag = Make<DragGesture>();
    Watch(drag);
    In().BeginTouch(0, kInside);
    tw.Step();
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(drag->Position(), glm::vec2(0.0f));  // the touch-down frame does not update
    tw.Step();
    EXPECT_EQ(drag->Position(), glm::vec2(0.0f, 0.0f));
    In().MoveTouch(0, kInside + glm::vec2(30, -10));
    tw.Step();
    EXPECT_EQ(drag->Position(), glm::vec2(30, -10));
    EXPECT_EQ(drag->LastPosition(), glm::vec2(30, -10));
    // The first sample sat at the world origin, which counts as "no previous position".
    In().MoveTouch(0, kInside + glm::vec2(50, -10));
    tw.Step();
    EXPECT_EQ(drag->Delta(), glm::vec2(20, 0));
    tw.Step();
    EXPECT_EQ(drag->Delta(), glm::vec2(0, 0));  // recomputed every frame

    EXPECT_FALSE(drag->GetTouch(5).has_value());
    ASSERT_TRUE(drag->GetTouch(0).has_value());
    EXPECT_EQ(drag->GetTouch(0)->fingerId, 0);

    In().EndTouch(0);
    tw.Step();
    EXPECT_EQ(counts.end, 1);
    EXPECT_FALSE(drag->Occurring());
    EXPECT_EQ(drag->Delta(), glm::vec2(0.0f));
    drag->CancelGesture();
    EXPECT_EQ(counts.end, 2);  // a cancel ends even an idle gesture
}

TEST_F(GesturesTest, PinchStartsOnTheSecondFingerAndLagsOneFrame) {
    auto* pinch = Make<PinchGesture>();
    Watch(pinch);
    In().BeginTouch(0, kInside + glm::vec2(-50, 0));
    tw.Step();
    EXPECT_FALSE(pinch->Occurring());
    EXPECT_EQ(pinch->PinchFactor(), 1.0f);
    EXPECT_EQ(pinch->PinchDistance(), 0.0f);
    In().BeginTouch(1, kInside + glm::vec2(50, 0));
    tw.Step();
    EXPECT_TRUE(pinch->Occurring());
    EXPECT_EQ(counts.start, 1);
    EXPECT_FLOAT_EQ(pinch->PinchDistance(), 100.0f);
    In().MoveTouch(1, kInside + glm::vec2(0, 0));  // closer: factor 2
    tw.Step();
    EXPECT_FLOAT_EQ(pinch->PinchFactor(), 2.0f);
    EXPECT_EQ(pinch->Delta(), 0.0f);  // the first updating frame only records the factor
    In().MoveTouch(1, kInside + glm::vec2(150, 0));  // spread: factor 0.5
    tw.Step();
    EXPECT_FLOAT_EQ(pinch->Delta(), -1.5f);
    In().EndTouch(0);
    tw.Step();
    EXPECT_FALSE(pinch->Occurring());
    EXPECT_EQ(counts.end, 1);
}

TEST_F(GesturesTest, RotationUsesTheFirstTwoFingersAndRestartsOnALift) {
    auto* rot = Make<RotateGesture>();
    Watch(rot);
    In().BeginTouch(0, kInside + glm::vec2(50, 0));
    In().BeginTouch(1, kInside + glm::vec2(-50, 0));
    In().BeginTouch(2, kInside + glm::vec2(0, 50));
    tw.Step();
    EXPECT_EQ(counts.start, 2);  // the second and the third finger each start it
    In().MoveTouch(0, kInside + glm::vec2(0, 50));
    In().MoveTouch(1, kInside + glm::vec2(0, -50));
    tw.Step();
    EXPECT_NEAR(rot->Angle(), 90.0f, 1e-3f);  // the third finger plays no part
    In().EndTouch(0);
    tw.Step();
    EXPECT_EQ(counts.start, 3);
    EXPECT_EQ(counts.end, 0);
    EXPECT_EQ(rot->fingerIds, (std::vector<int32_t>{1, 2}));
    tw.Step();
    EXPECT_NEAR(rot->Angle(), 0.0f, 1e-3f);  // started again from the remaining pair
    EXPECT_EQ(rot->AngleDelta(), 0.0f);
    // Finger 1 stands still: the turn is about it.
    EXPECT_EQ(rot->RotateAround(), kInside + glm::vec2(0, -50));
}

TEST_F(GesturesTest, TapNeedsAShortStillTouch) {
    struct Case {
        int holdFrames;
        glm::vec2 lastMove;
        bool tap;
    };
    // 60 frames a second against the default 0.1 s: 3 frames is 0.05 s, 8 frames 0.133 s.
    const Case cases[] = {{3, {0, 0}, true}, {3, {10, 0}, true}, {3, {11, 0}, false}, {8, {0, 0}, false}};
    auto* tap = Make<TapGesture>();
    int32_t finger = 0;
    for (const Case& c : cases) {
        tw.ClearLogs();
        using P = Platform::TouchPhase;
        In().QueueTouches({Platform::Touch{finger, P::Began, kInside}});
        for (int i = 1; i < c.holdFrames; ++i) In().QueueTouches({Platform::Touch{finger, P::Stationary, kInside}});
        In().QueueTouches({Platform::Touch{finger, P::Ended, kInside + c.lastMove, c.lastMove}});
        tw.Step(c.holdFrames + 1);
        EXPECT_EQ(tw.HasLine("tap"), c.tap) << c.holdFrames << " frames, moved " << c.lastMove.x;
        ++finger;
    }
    EXPECT_TRUE(tap->fingerIds.empty());
}

TEST_F(GesturesTest, ScreenPositionInRectOnTransformedWidgets) {
    struct Case {
        const char* name;
        glm::vec3 scale;
        float turnDegrees;
        glm::vec2 point;
        bool inside;
    };
    // A 100 x 50 widget centred at world (100, 0): screen 690..790 x 335..385 untransformed.
    const Case cases[] = {
        {"border corner", {1, 1, 1}, 0, {690, 335}, true},
        {"just outside", {1, 1, 1}, 0, {689.9f, 360}, false},
        {"scaled twice", {2, 2, 1}, 0, {645, 320}, true},
        {"scaled beyond", {2, 2, 1}, 0, {639, 360}, false},
        // A half turn swaps the corners: nothing lies between them.
        {"half turn", {1, 1, 1}, 180, {740, 360}, false},
        // A quarter turn puts the bottom-left corner right of the top-right one.
        {"quarter turn", {1, 1, 1}, 90, {740, 360}, false},
        // Mirrored in y first, the corners span screen 715..765 x 310..410.
        {"quarter turn mirrored", {1, -1, 1}, 90, {740, 400}, true},
        {"quarter turn mirrored, old extent", {1, -1, 1}, 90, {780, 360}, false},
    };
    auto* w = GameObject::Create("W")->AddComponent<Gui::Widget>();
    w->SetDimensions(100, 50);
    w->transform()->SetPosition({100, 0, 0});
    for (const Case& c : cases) {
        w->transform()->SetLocalScale(c.scale);
        w->transform()->SetLocalEulerAngles({0, 0, c.turnDegrees});
        EXPECT_EQ(Core::QuilTools::ScreenPositionInRect(c.point, w), c.inside) << c.name;
    }
    Platform::Touch t;
    t.position = {740, 360};
    w->transform()->SetLocalEulerAngles({0, 0, 0});
    w->transform()->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Core::QuilTools::TouchInRect(t, w));
    EXPECT_FALSE(Core::QuilTools::TouchInRect(t, nullptr));
    tw.world().DestroyImmediate(camera->gameObject());
    EXPECT_FALSE(Core::QuilTools::TouchInRect(t, w));
}

}  // namespace
