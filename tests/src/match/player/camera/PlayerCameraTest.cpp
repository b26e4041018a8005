/*
 * Checks the player camera's view size, following, lag and bounds, and the scripted mover that
 * takes the camera over for a fly-in and zoom. The fixture builds a rig object with the camera as
 * its child and a separate target. Tests move the target or start a mover, step the world, then
 * read the rig's position and look point or the camera's size. While a mover has control the rig
 * does not follow its target, and control returns once the zoom has finished.
 */
#include <gtest/gtest.h>

#include "match/player/camera/CameraMover.h"
#include "match/player/camera/PlayerCameraController.h"
#include "platform/curves/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenPosition.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

class PlayerCameraTest : public ::testing::Test {
  protected:
    // The screen size, the child camera and its aspect come before the controller, because adding
    // the controller already sizes the view.
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::GameObject* rigGo = w().CreateGameObject("PlayerCamera");
        Engine::GameObject* camGo = w().CreateGameObject("Camera", rigGo->transform());
        cam = camGo->AddComponent<Render::Camera>();
        cam->SetAspect(9.0f / 16.0f);
        rig = rigGo->AddComponent<PlayerCameraController>();
        // Reads the fixture's field at call time, so a test can set bounds later. Left empty,
        // there are none.
        rig->links.cameraBounds = [this] { return bounds; };
        target = w().CreateGameObject("Player")->transform();
    }
    Engine::World& w() { return tw.world(); }
    Testing::TestWorld tw;
    Render::Camera* cam = nullptr;
    PlayerCameraController* rig = nullptr;
    Engine::Transform* target = nullptr;
    std::optional<PlayerCameraController::CameraBounds> bounds;
};

TEST_F(PlayerCameraTest, CreationSizesTheOrthographicViewFromTheWorldWidth) {
    EXPECT_TRUE(cam->orthographic());
    // The half width is 6.2 and the size is the half height: 6.2 * 1920 / 1080 is about 11.02.
    EXPECT_NEAR(cam->orthographicSize(), 6.2f * 1920 / 1080, 1e-4);
    EXPECT_NEAR(rig->ExtentWidth(), 2 * 6.2f, 1e-3);
    // The camera looks down at 50 degrees, so half the view height covers more ground: 11.02 /
    // sin(50°) is about 14.39.
    EXPECT_NEAR(rig->ExtentUp(), cam->orthographicSize() / std::sin(glm::radians(50.0f)), 1e-4);
    EXPECT_EQ(PlayerCameraController::instance(), rig);
}

TEST_F(PlayerCameraTest, ASnappedTeleportJumpsWithoutLag) {
    target->SetPosition({3, 0, 7});
    // Setting the target after moving it makes the next step jump straight to the new place.
    rig->SetTarget(target);
    tw.Step();
    const glm::vec3 expected = glm::vec3(3, 0, 7) - rig->CameraForward() * rig->distance;
    EXPECT_NEAR(glm::distance(rig->transform()->position(), expected), 0, 1e-4);
}

TEST_F(PlayerCameraTest, LagIsCappedAtMaxCamLag) {
    rig->SetTarget(target);
    tw.Step();
    // Moved without a new SetTarget call, so the rig follows with lag. Of the 10 units, the look
    // point may trail by only 5.
    target->SetPosition({10, 0, 0});
    tw.Step();
    const glm::vec3 plain = target->position() - rig->CameraForward() * (rig->distance - rig->PlaneOffset());
    EXPECT_NEAR(std::abs(rig->LookPoint().x - plain.x), 5.0f, 1e-4);
    // The rig eases toward its place rather than jumping.
    const glm::vec3 goal = rig->LookPoint() - rig->CameraForward() * rig->PlaneOffset();
    EXPECT_GT(glm::distance(rig->transform()->position(), goal), 1.0f);
}

TEST_F(PlayerCameraTest, BoundsKeepTheViewInsideTheWorld) {
    // Bounds start with the least and greatest x. A world 6 wide cannot hold a view 12.4 wide, so
    // the look point goes to its middle, (-2 + 4) / 2 = 1. In the wide world it stops half a view
    // short of the edge, at 20 - 6.2 = 13.8.
    struct Case {
        const char* what;
        PlayerCameraController::CameraBounds b;
        glm::vec3 at;
        float x;
    } cases[] = {{"narrower than the view", {-2, 4, -50, 50, 0}, {30, 0, 0}, 1},
                 {"against the right edge", {-20, 20, -50, 50, 0}, {19, 0, 0}, 20 - 6.2f},
                 {"against the left edge", {-20, 20, -50, 50, 0}, {-19, 0, 0}, -20 + 6.2f}};
    for (const auto& c : cases) {
        bounds = c.b;
        target->SetPosition(c.at);
        // Set again for each case so the view snaps and no lag from the previous case enters the
        // result.
        rig->SetTarget(target);
        tw.Step();
        EXPECT_NEAR(rig->LookPoint().x, c.x, 1e-3) << c.what;
    }
}

TEST_F(PlayerCameraTest, MoverZoomSizeFollowsTheScreenAspect) {
    // The ratio is height over width. The size goes in steps rather than in proportion: 1.85 and
    // 1.96 both give 12.
    struct Case {
        float r;
        float size;
    } cases[] = {{2.0f, 12.95f}, {1.7778f, 10.6667f}, {1.85f, 12.0f}, {1.96f, 12.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CameraMover::AspectSize(c.r), c.size) << c.r;
}

TEST_F(PlayerCameraTest, AMoveWithoutDistanceWaitsTwoSecondsThenZooms) {
    auto* mover = w().CreateGameObject("Mover")->AddComponent<CameraMover>();
    mover->playerCamera = rig;
    rig->SetTarget(target);
    int started = 0, finished = 0;
    mover->ZoomStarted.Add([&] { ++started; }).Detach();
    mover->ZoomFinished.Add([&] { ++finished; }).Detach();
    Curves::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(1, 1);
    mover->Move(&curve, {1, 2, 3}, {1, 2, 3}, 20, 0, 9, 1);
    const glm::vec3 at = rig->transform()->position();
    // 110 steps are about 1.83 seconds, just short of the wait, and the 15 more below bring it to
    // about 2.08. The rig has a target elsewhere, so any following during the wait would show as
    // movement.
    tw.Step(110);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(rig->transform()->position(), at);
    EXPECT_TRUE(rig->IsMoverControlled());
    tw.Step(15);
    EXPECT_EQ(started, 1);
    // A zoom speed of 0 sets the size at once rather than never ending.
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), mover->TargetSize());
    EXPECT_FALSE(rig->IsMoverControlled());
}

TEST_F(PlayerCameraTest, AFlyInMovesTheRigThenZoomsAlongTheCurve) {
    auto* mover = w().CreateGameObject("Mover")->AddComponent<CameraMover>();
    mover->playerCamera = rig;
    Curves::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(1, 1);
    int finished = 0;
    mover->ZoomFinished.Add([&] { ++finished; }).Detach();
    mover->Move(&curve, {0, 10, 0}, {0, 10, 6}, 20, 10, 3, 1);
    // Half a second in, the rig is under way along z and the zoom has not finished.
    tw.Step(30);
    EXPECT_GT(rig->transform()->position().z, 2.0f);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(tw.StepUntil([&] { return finished == 1; }, 300));
    EXPECT_NEAR(cam->orthographicSize(), CameraMover::AspectSize(1920.0f / 1080.0f), 1e-3);
}

TEST_F(PlayerCameraTest, TheShotKickDoesNotPlayForAWeaponThatIgnoresObstacles) {
    auto* kick = rig->gameObject()->AddComponent<Tweening::TweenPosition>();
    // Off at first, so that being enabled shows the kick was started.
    kick->SetEnabled(false);
    rig->shootEffectTweener = kick;
    rig->OnCameraShakeEvent(true);
    EXPECT_FALSE(kick->enabled());
    rig->OnCameraShakeEvent(false);
    EXPECT_TRUE(kick->enabled());
}

}  // namespace
