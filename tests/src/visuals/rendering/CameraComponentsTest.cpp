/*
 * Checks components that adjust cameras, billboards and lights. The scaler tests compare camera
 * sizes with the widening formula across screen shapes and after a change of ratio, which shows
 * that results are computed from a remembered base. The billboard test reads the offset used for
 * looking and the resulting rotation. The last test configures an inactive object and checks the
 * settings as soon as it is activated, with no step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "support/TestWorld.h"
#include "visuals/rendering/CameraFacingBillboardWithFreezeAxis.h"
#include "visuals/rendering/CameraReplaceShader.h"
#include "visuals/rendering/CameraScaler.h"
#include "visuals/rendering/LightController.h"

using namespace Quillory;

namespace {

struct Rig {
    Render::Camera* ortho;
    Render::Camera* persp;
    CameraScaler* scaler;
};

Rig MakeRig(Testing::TestWorld& tw) {
    auto* o = tw.world().CreateGameObject("Ortho")->AddComponent<Render::Camera>();
    o->SetOrthographic(true);
    o->SetOrthographicSize(10);
    auto* p = tw.world().CreateGameObject("Persp")->AddComponent<Render::Camera>();
    p->SetFieldOfView(60);
    auto* s = tw.world().CreateGameObject("Scaler")->AddComponent<CameraScaler>();
    s->cameraList = {o, p};
    return {o, p, s};
}

TEST(CameraScalerTest, TallScreensWidenCamerasFromTheirFirstSeenSizes) {
    struct Case {
        int32_t w, h;
        float ortho, fov;
    };
    // What counts is how far height / width exceeds 1.777. For 1080x2340 that is 2.1667 - 1.777 =
    // 0.3897, which adds 0.3897 × 0.567 × 10 = 2.21 to the orthographic size and 0.3897 × 25 =
    // 9.74 degrees to the field of view.
    const Case cases[] = {
        {1080, 2340, 10 + (2340.0f / 1080 - 1.777f) * 0.567f * 10, (2340.0f / 1080 - 1.777f) * 25 + 60},  // ≈ 12.21, 69.74
        {1080, 1920, 10 + (1920.0f / 1080 - 1.777f) * 0.567f * 10, (1920.0f / 1080 - 1.777f) * 25 + 60},  // almost nothing
        {1920, 1080, 10, 60},  // landscape: nothing at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Testing::TestWorld tw;
        Engine::Screen::SetResolution(c.w, c.h);
        Rig rig = MakeRig(tw);
        tw.Step();
        EXPECT_NEAR(rig.ortho->orthographicSize(), c.ortho, 1e-4f);
        EXPECT_NEAR(rig.persp->fieldOfView(), c.fov, 1e-3f);
    }
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1080, 2340);
    Rig rig = MakeRig(tw);
    tw.Step();
    // Plain numbers guard against a mistake in the expressions of the table above.
    EXPECT_NEAR(rig.ortho->orthographicSize(), 12.21f, 0.01f);
    EXPECT_NEAR(rig.persp->fieldOfView(), 69.74f, 0.01f);
}

TEST(CameraScalerTest, ItLogsOncePerRatioChangeAndKeepsTheFirstSeenBase) {
    Testing::TestWorld tw;
    Engine::Screen::SetResolution(1080, 2340);
    Rig rig = MakeRig(tw);
    tw.Step(5);
    // The screen as first found is applied without a line: it is no change.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Camera Scaler"), 0);
    EXPECT_NEAR(rig.ortho->orthographicSize(), 12.21f, 0.01f);
    // A camera added later keeps as base what it has when first processed.
    auto* late = tw.world().CreateGameObject("Late")->AddComponent<Render::Camera>();
    late->SetOrthographic(true);
    late->SetOrthographicSize(4);
    rig.scaler->cameraList.push_back(late);
    // The ratio changes before the late camera is first stepped, so its base of 4 must be recorded
    // before the new ratio is applied to it.
    Engine::Screen::SetResolution(1080, 1920);
    tw.Step(3);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Camera Scaler"), 1);
    const float extra = 1920.0f / 1080 - 1.777f;
    EXPECT_NEAR(late->orthographicSize(), 4 + extra * 0.567f * 4, 1e-4f);
    // The size returns from 12.21 to about 10.004 because the base is still 10; scaling the
    // current size instead would leave it above 12.
    EXPECT_NEAR(rig.ortho->orthographicSize(), 10 + extra * 0.567f * 10, 1e-4f);  // not compounded
}

TEST(CameraBillboardTest, FrozenAxesTakeTheCameraCoordinateAndNoFlagLooksAtItself) {
    Testing::TestWorld tw;
    auto* rigGo = tw.world().CreateGameObject("CameraRig");
    tw.world().CreateGameObject("Camera", rigGo->transform())->AddComponent<Render::Camera>();
    rigGo->AddComponent<Match::PlayerCameraController>();
    rigGo->transform()->SetPosition({0, 10, -10});
    auto* go = tw.world().CreateGameObject("Sign");
    auto* b = go->AddComponent<CameraFacingBillboardWithFreezeAxis>();
    tw.Step();
    // With nothing frozen the whole offset to the camera is subtracted from the camera's position,
    // which lands on the sign's own position, so there is no direction to turn to.
    EXPECT_EQ(b->lastLookOffset(), glm::vec3(0, 10, -10));
    EXPECT_NEAR(glm::length(go->transform()->rotation() - glm::quat(1, 0, 0, 0)), 0.0f, 1e-6f);  // target is itself
    b->freezeX = b->freezeZ = true;  // turns about the vertical axis only... toward the camera's x and z
    tw.Step();
    // Freezing x and z zeroes those parts of the offset. The target becomes (0, 10, -10) - (0, 10,
    // 0) = (0, 0, -10), level with the sign, hence a forward of -z with no tilt.
    EXPECT_EQ(b->lastLookOffset(), glm::vec3(0, 10, 0));
    const glm::vec3 f = go->transform()->forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
    EXPECT_NEAR(f.z, -1.0f, 1e-5f);
}

TEST(CameraAndLightSettingsTest, ReplacementShaderAndHardShadowsWhenEnabled) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Cam");
    go->SetActive(false);
    auto* camera = go->AddComponent<Render::Camera>();
    go->AddComponent<CameraReplaceShader>()->replaceShader = "Hidden/Outline";
    auto* light = go->AddComponent<Render::Light>();
    go->AddComponent<LightController>();
    go->SetActive(true);
    EXPECT_EQ(camera->replacementShader(), "Hidden/Outline");
    EXPECT_EQ(camera->replacementTag(), "RenderType");
    EXPECT_EQ(light->shadowCustomResolution, 4096);
    EXPECT_EQ(light->shadows, Render::LightShadows::Hard);
    // Without a camera or light on the object nothing happens.
    auto* bare = tw.world().CreateGameObject("Bare");
    // Nothing is asserted here: the test passes if adding both components to a live object does no
    // harm.
    bare->AddComponent<CameraReplaceShader>();
    bare->AddComponent<LightController>();
}

}  // namespace
