/*
 * Checks the camera rig's zoom, tilt, position limits, smooth moves and drag panning, and two
 * smaller drag handlers. The rig is spread over three transforms: zoom sets the camera's local
 * height, tilt turns the pivot, and panning and turning about the vertical move the rig's own
 * object. Most rig tests call its methods directly and step the world only for smooth moves; the
 * panning test goes through real touches and a drag gesture. The handlers are tested by calling
 * OnDrag with a delta, without any input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UICamera.h"
#include "support/TestWorld.h"
#include "ui/input/DragRotator.h"
#include "ui/input/DynamicMoverHandler.h"
#include "ui/input/GestureCamera.h"

using namespace Quillory::UI;
using Engine::GameObject;

namespace {

// Angles are in degrees and expected in signed form: a pitch of -40 must read as -40, not 320.
float Pitch(const Engine::Transform* t) { return t->localEulerAngles().x; }
float Yaw(const Engine::Transform* t) { return t->localEulerAngles().y; }

struct GestureCameraTest : ::testing::Test {
    Testing::TestWorld tw;
    GestureCamera* rig = nullptr;
    Engine::Transform* pivot = nullptr;
    Render::Camera* camera = nullptr;
    DragGesture* drag = nullptr;

    // The camera looks straight down from its height above the pivot.
    void Build(bool withDrag = false) {
        GameObject* go = GameObject::Create("Rig");
        // Camera, pivot and gesture are assigned while the rig is inactive, because it takes its
        // starting zoom from the camera's height.
        go->SetActive(false);
        pivot = GameObject::Create("Pivot", go->transform())->transform();
        camera = GameObject::Create("Camera", pivot)->AddComponent<Render::Camera>();
        camera->transform()->SetLocalPosition({0, 10, 0});
        camera->transform()->SetLocalEulerAngles({90, 0, 0});
        rig = go->AddComponent<GestureCamera>();
        rig->camera = camera;
        rig->pivot = pivot;
        if (withDrag) {
            GameObject::Create("UICamera")->AddComponent<Gui::UICamera>();
            auto* area = GameObject::Create("Area")->AddComponent<Gui::Widget>();
            area->SetDimensions(1280, 720);
            drag = GameObject::Create("Drag")->AddComponent<DragGesture>();
            drag->uiRect = area;
            rig->dragGesture = drag;
        }
        go->SetActive(true);
    }
};

TEST_F(GestureCameraTest, ZoomIsClampedAndTilts) {
    // The zoom accessors with 01 in their names are static, so they have to cope with there being
    // no rig.
    EXPECT_EQ(GestureCamera::ZoomValue01(), 0.0f);  // no rig yet
    Build();
    EXPECT_EQ(rig->ZoomValue(), 10.0f);  // taken from the camera's height
    rig->SetZoomValue(100);
    EXPECT_EQ(rig->ZoomValue(), 15.0f);
    EXPECT_EQ(camera->transform()->localPosition(), glm::vec3(0, 15, 0));
    // Neither infinity nor NaN may disturb the stored zoom, which would otherwise spread into the
    // camera's position.
    rig->SetZoomValue(std::numeric_limits<float>::infinity());
    rig->SetZoomValue(std::nanf(""));
    EXPECT_EQ(rig->ZoomValue(), 15.0f);

    struct Case {
        bool clanWar;
        float zoom;
        float yaw;
        float pitch;
    };
    // The zoom runs from 2 to 15, so 8.5 is (8.5 - 2) / 13 = 0.5. With isClanWar the pitch follows
    // the whole range; without it the pitch stays at -40 until close to the far end and then rises
    // to -10.
    const Case cases[] = {
        {true, 8.5f, 0, -25},     // midway between -40 and -10
        {true, 2.0f, 0, -40},
        {false, 14.675f, 30, -25},  // 0.975 normalised: halfway through the flattening
        {false, 8.5f, 30, -40},
        {false, 15.0f, 30, -10},
    };
    for (const Case& c : cases) {
        rig->isClanWar = c.clanWar;
        // With isClanWar the pivot starts at a yaw of 20 and must end at 0; without it the yaw of
        // 30 must survive the zoom.
        pivot->SetLocalEulerAngles({0, c.clanWar ? 20.0f : c.yaw, 0});
        rig->SetZoomValue(c.zoom);
        EXPECT_NEAR(Pitch(pivot), c.pitch, 1e-3f) << c.zoom;
        EXPECT_NEAR(Yaw(pivot), c.yaw, 1e-3f) << c.zoom;
    }
    // The normalised value is clamped as well: 2 counts as 1, which is the upper limit of 15.
    GestureCamera::SetZoomValue01(2.0f);
    EXPECT_EQ(rig->ZoomValue(), 15.0f);
    rig->minZoomValue = rig->maxZoomValue = 15.0f;
    EXPECT_EQ(GestureCamera::ZoomValue01(), 0.0f);  // equal limits: no division
}

TEST_F(GestureCameraTest, PositionLimits) {
    Build();
    struct Case {
        bool byRadius;
        glm::vec3 rect;
        glm::vec3 requested;
        glm::vec3 expected;
    };
    // Limits are measured from cameraMoveStart and leave y alone. By radius, x = 20 is 10 away and
    // is pulled back to 5 away, 15, although the rectangle would allow it. By rectangle, the sizes
    // are half extents: 10 + 4 = 14 and 0 - 2 = -2. A zero rectangle means no limit.
    const Case cases[] = {
        {true, {100, 100, 100}, {20, 3, 0}, {15, 3, 0}},
        {true, {100, 100, 100}, {12, 3, 1}, {12, 3, 1}},
        {false, {0, 0, 0}, {900, 5, -900}, {900, 5, -900}},
        {false, {4, 0, 2}, {900, 5, -900}, {14, 5, -2}},
    };
    rig->cameraMoveStart = {10, 0, 0};
    for (const Case& c : cases) {
        rig->limitByRadius = c.byRadius;
        rig->cameraMoveRect = c.rect;
        const glm::vec3 got = rig->LimitPosition(c.requested);
        EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-4f) << c.requested.x;
    }
}

TEST_F(GestureCameraTest, SmoothMovesEndAtTheirTargets) {
    Build();
    // Both arguments are corrected: the target 2 is cut to 1 and the speed 0 is raised to 0.1,
    // since a zoom without speed would never arrive.
    rig->SmoothZoom(2, 0);
    EXPECT_EQ(rig->smoothZoomTarget, 1.0f);
    EXPECT_EQ(rig->smoothZoomSpeed, 0.1f);
    rig->SmoothZoom(0.5f, 30);
    ASSERT_TRUE(tw.StepUntil([&] { return !rig->smoothZoomActive; }));
    EXPECT_NEAR(GestureCamera::ZoomValue01(), 0.5f, 0.01f);

    rig->limitByRadius = true;
    // The requested 20 lies outside the default radius of 5 about the origin, so the move has to
    // end at 5.
    rig->SmoothMove({20, 0, 0}, 10);
    ASSERT_TRUE(tw.StepUntil([&] { return !rig->smoothMoveActive; }));
    EXPECT_NEAR(glm::distance(rig->Position(), glm::vec3(5, 0, 0)), 0.0f, 1e-4f);

    rig->RotateBy({0, 90, 0});
    ASSERT_TRUE(tw.StepUntil([&] { return !rig->smoothRotateYActive; }));
    EXPECT_NEAR(Yaw(rig->transform()), 90.0f, 0.2f);
    // Only the x angle is used: the 50 given for y must not reach the pivot's yaw.
    rig->SmoothRotateX({-30, 50, 0}, 10);
    ASSERT_TRUE(tw.StepUntil([&] { return !rig->smoothRotateXActive; }));
    EXPECT_NEAR(Pitch(pivot), -30.0f, 0.2f);
    EXPECT_NEAR(Yaw(pivot), 0.0f, 0.2f);
}

TEST_F(GestureCameraTest, DragPansOnlyWithAPreviousPointAndMovement) {
    Build(true);
    rig->tiltWithZoom = false;
    auto& in = Platform::Input::Of(tw.world());
    // The touch is off the screen centre on purpose: the centre looks down on the world origin,
    // and a zero lastDragPoint means that no point is recorded.
    in.BeginTouch(0, {700, 400});
    tw.Step(2);
    EXPECT_NE(rig->lastDragPoint, glm::vec3(0.0f));  // the first drag frame only records
    EXPECT_EQ(rig->Position(), glm::vec3(0.0f));
    tw.Step();
    EXPECT_EQ(rig->Position(), glm::vec3(0.0f));  // no movement, no pan
    const glm::vec3 grabbed = rig->WorldPointUnder({700, 400});
    in.MoveTouch(0, {760, 400});
    tw.Step(2);  // the drag's delta reaches the rig one frame later
    const glm::vec3 moved = rig->Position();
    EXPECT_NE(moved.x, 0.0f);
    EXPECT_EQ(moved.y, 0.0f);
    // The ground point under the finger stays put: the rig moved against the finger.
    EXPECT_NEAR(glm::distance(rig->WorldPointUnder({760, 400}), grabbed), 0.0f, 1e-3f);
    in.EndTouch(0);
    tw.Step();
    EXPECT_EQ(rig->lastDragPoint, glm::vec3(0.0f));
}

TEST(DragRotator, HorizontalDragTurnsAboutTheVertical) {
    Testing::TestWorld tw;
    auto* r = GameObject::Create("R")->AddComponent<DragRotator>();
    Engine::Transform* model = GameObject::Create("Model")->transform();
    r->rotaionPoint = model;
    // Only the sideways part counts: -50 gives 35 degrees, so a drag to the left turns the model
    // positively by 0.7 degrees a unit, and the 300 is ignored.
    r->OnDrag({-50, 300});
    EXPECT_NEAR(model->localEulerAngles().y, 35.0f, 1e-3f);
    EXPECT_NEAR(model->localEulerAngles().x, 0.0f, 1e-3f);
}

TEST(DynamicMoverHandler, ReportsInsteadOfMovingAndClamps) {
    Testing::TestWorld tw;
    auto* h = GameObject::Create("Thumb")->AddComponent<DynamicMoverHandler>();
    h->transform()->SetLocalPosition({0, 0, 3});
    auto* lo = GameObject::Create("Lo")->transform();
    auto* hi = GameObject::Create("Hi")->transform();
    lo->SetLocalPosition({-10, -100, 0});
    hi->SetLocalPosition({10, 100, 0});
    h->SetBounds(lo, hi);
    glm::vec2 reported{0.0f};
    int ends = 0;
    h->OnDragMove.Add([&](glm::vec2 d) { reported += d; }).Detach();
    h->OnDragEnd.Add([&] { ++ends; }).Detach();
    // Each delta goes to the listeners, who decide about the movement; the handler's own position
    // must stay as it was.
    h->OnDrag({0, 20});
    h->OnDrag({0, 5});
    EXPECT_EQ(reported, glm::vec2(0, 25));
    EXPECT_EQ(h->transform()->localPosition(), glm::vec3(0, 0, 3));
    // x and y are clamped between the two bounds, 50 to 10 and -500 to -100, while z is replaced
    // by the handler's own 3.
    EXPECT_EQ(h->ClampPosition({50, -500, 9}), glm::vec3(10, -100, 3));
    h->OnApplicationFocus(false);
    tw.Step();
    EXPECT_EQ(ends, 1);  // losing focus drops the item
    EXPECT_FALSE(h->isDragging());
}

}  // namespace
