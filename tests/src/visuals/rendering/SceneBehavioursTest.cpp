/*
 * Exercises small visual components by stepping a test world frame by frame and reading back what
 * they did. Each test builds its own TestWorld, adds components to fresh game objects, steps, then
 * checks angles, transforms, recorded draws or material values. Order matters in several tests:
 * objects are rotated, cameras created or drawing switched between steps, and the expected numbers
 * depend on how many frames ran before. Drawing is checked through the current render record,
 * which the clouds test clears by hand between phases.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderRecord.h"
#include "support/TestWorld.h"
#include "visuals/rendering/CircleDrawer.h"
#include "platform/render/FrameDrawing.h"
#include "visuals/rendering/CloudsGenerator.h"
#include "visuals/rendering/FreezeRotation.h"
#include "visuals/rendering/ParallaxController.h"
#include "visuals/rendering/RotationLock.h"
#include "visuals/rendering/RotatorToCamera.h"
#include "visuals/rendering/Rotator_FXFARE.h"

using namespace Quillory;

namespace {

TEST(RotatorFxTest, ANegativeSpeedKeepsTheAngleBetweenMinus360AndZeroAndTurnsSmoothly) {
    Testing::TestWorld tw(0.1);
    auto* go = tw.world().CreateGameObject("Spin");
    auto* r = go->AddComponent<Rotator_FXFARE>();
    r->SetRotationType(Rotator_FXFARE::AXIS_TYPE::Z);
    // At 0.1 s a frame this is -150 degrees per step, so the angle passes a full turn every few
    // frames.
    r->RotationSpeedInGrad = -1500;
    float previous = 0;
    // Twelve steps add up to -1800 degrees, exactly five turns. The angle goes -150, -300, then
    // -450 folded to -90, and the last step brings it back to about 0, which is why zero is
    // allowed and -360 is not.
    for (int i = 0; i < 12; ++i) {
        tw.Step();
        EXPECT_GT(r->angle(), -360.0f);
        EXPECT_LE(r->angle(), 0.0f);
        // Each step turns 150 degrees back, folded or not.
        const float step = std::fmod(r->angle() - previous + 720.0f, 360.0f);
        // Unfolded: -150 + 720 = 570, and 570 mod 360 = 210. Folded, from -300 to -90: 210 + 720 =
        // 930, which also leaves 210. Adding 720 keeps the operand of fmod positive.
        EXPECT_NEAR(step, 210.0f, 1e-2f);
        previous = r->angle();
    }
    EXPECT_EQ(r->axis(), glm::vec3(0, 0, 1));
    r->SetRotationType(Rotator_FXFARE::AXIS_TYPE::RANDOM);
    EXPECT_NEAR(glm::length(r->axis()), 1.0f, 1e-5f);
    // A value outside the enumeration must be refused with an exception instead of silently
    // picking an axis.
    EXPECT_THROW(r->SetRotationType(static_cast<Rotator_FXFARE::AXIS_TYPE>(7)), std::out_of_range);
}

TEST(RotatorToCameraTest, TurnsOnceInTheFirstFrameTheCameraExistsAndAgainOnlyAfterEnabling) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Statue");
    auto* r = go->AddComponent<RotatorToCamera>();
    // Frames without a camera must not use up the one turn, so the count is still zero here.
    tw.Step(3);
    EXPECT_EQ(r->turns(), 0);
    auto* rig = tw.world().CreateGameObject("CameraRig");
    auto* cam = tw.world().CreateGameObject("Camera", rig->transform())->AddComponent<Render::Camera>();
    rig->AddComponent<Match::PlayerCameraController>();
    cam->transform()->SetPosition({10, 0, 0});
    tw.Step();
    EXPECT_EQ(r->turns(), 1);
    // atan2(10, 0) = 90°, + 180: the object faces away from the camera.
    EXPECT_NEAR(go->transform()->forward().x, -1.0f, 1e-5f);
    // The camera moves to another side, yet the count stays at one: the component does not follow
    // the camera.
    cam->transform()->SetPosition({0, 0, 10});
    tw.Step(3);
    EXPECT_EQ(r->turns(), 1);
    // Switching the object off and on arms another turn. With the camera now on +z, atan2(0, 10) =
    // 0°, plus 180, gives a forward of -z.
    go->SetActive(false);
    go->SetActive(true);
    tw.Step();
    EXPECT_EQ(r->turns(), 2);
    EXPECT_NEAR(go->transform()->forward().z, -1.0f, 1e-5f);
}

TEST(OrientationFixTest, LockAndFreezeHoldTheirAnglesAfterUpdates) {
    Testing::TestWorld tw;
    auto* locked = tw.world().CreateGameObject("Locked");
    locked->AddComponent<RotationLock>()->rotationLock = {0, 45, 0};
    auto* frozen = tw.world().CreateGameObject("Frozen");
    // The 30 degrees must be set before the component is added and the 80 after it. The check for
    // 30 then proves that the earlier angle is restored, not merely the latest one kept.
    frozen->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(0, 30, 0))));
    auto* f = frozen->AddComponent<FreezeRotation>();
    f->Y = true;
    frozen->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(0, 80, 0))));
    tw.Step();
    EXPECT_NEAR(locked->transform()->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(frozen->transform()->eulerAngles().y, 30.0f, 1e-3f);
}

TEST(CloudsGeneratorTest, InstancesStayPutInTheirBoxAndDrawInBatchesOfTheLimit) {
    Testing::TestWorld tw(0.1);
    auto* clouds = tw.world().CreateGameObject("Clouds")->AddComponent<CloudsGenerator>();
    clouds->EmitterSize = Render::Bounds({0, 50, 0}, {100, 10, 100});
    clouds->population = 1500;
    clouds->mesh = std::make_shared<Render::Mesh>();
    clouds->material = std::make_shared<Render::Material>();
    Render::FrameDrawing::SetDrawing(true);
    tw.Step();
    auto& rec = Render::RenderRecord::Current();
    // An assertion that stops the test, because the next lines index both entries.
    ASSERT_EQ(rec.instancedDraws.size(), 2u);
    EXPECT_EQ(rec.instancedDraws[0].matrices.size(), static_cast<size_t>(Render::Graphics::kMaxInstancesPerDraw));
    EXPECT_EQ(rec.instancedDraws[1].matrices.size(), 1500u - Render::Graphics::kMaxInstancesPerDraw);
    // This is a copy, so the comparison after ten more frames would reveal any instance that moved
    // or was placed again.
    const auto first = clouds->matrices();
    for (const auto& m : first) {
        // The fourth column of a glm matrix holds the translation, here the instance's position.
        const glm::vec3 p(m[3]);
        EXPECT_TRUE(clouds->EmitterSize.Contains(p));
    }
    rec.instancedDraws.clear();
    tw.Step(10);
    EXPECT_EQ(clouds->matrices(), first);
    // The first frame shows time 0, so the eleventh shows 10 × 0.1 = 1.0.
    EXPECT_NEAR(rec.instancedDraws.back().block.GetFloat(std::string_view("_TimeIn")), 1.0f, 1e-4f);
    // A frame nobody draws records nothing; the next drawn one shows the material's clock caught up.
    rec.instancedDraws.clear();
    Render::FrameDrawing::SetDrawing(false);
    tw.Step(5);
    EXPECT_TRUE(rec.instancedDraws.empty());
    Render::FrameDrawing::SetDrawing(true);
    tw.Step();
    // Five undrawn frames still advance the time: this is the seventeenth frame, 16 × 0.1 = 1.6.
    EXPECT_NEAR(rec.instancedDraws.back().block.GetFloat(std::string_view("_TimeIn")), 1.6f, 1e-4f);
}

TEST(SceneHelpersTest, CircleRadiusAndTheParallaxCameraFallback) {
    Testing::TestWorld tw;
    auto* ring = tw.world().CreateGameObject("Ring");
    auto* mr = ring->AddComponent<Render::MeshRenderer>();
    auto shared = std::make_shared<Render::Material>();
    mr->SetSharedMaterial(shared);
    auto* circle = ring->AddComponent<CircleDrawer>();
    circle->circleMesh = mr;
    circle->SetRadius(3.5f);
    EXPECT_EQ(mr->material()->GetFloat(std::string_view("_Radius")), 3.5f);
    // The radius goes into the renderer's own material. The shared one must stay untouched, or
    // every ring using it would change size.
    EXPECT_EQ(shared->GetFloat(std::string_view("_Radius")), 0.0f);

    auto* parallax = tw.world().CreateGameObject("Parallax")->AddComponent<ParallaxController>();
    auto* rig = tw.world().CreateGameObject("CameraRig");
    auto* cam = tw.world().CreateGameObject("Camera", rig->transform())->AddComponent<Render::Camera>();
    rig->AddComponent<Match::PlayerCameraController>();
    // The parallax object was created before any camera existed, so it has to pick the camera up
    // during later frames, within ten here.
    tw.StepUntil([&] { return parallax->camera == cam; }, 10);
    EXPECT_EQ(parallax->camera.Get(), cam);
}

}  // namespace
