/*
 * Checks the depth scale that makes up for the slope of an orthographic camera, and the places
 * that must agree on it: the world's transform, the mover math, directions, the camera bounds and
 * the spawn points. The factor stays 1 until such a camera exists and the scene allows scaling.
 * WorldRig builds the world first and adds a camera on request, so the tests can see the value
 * change. The last part of the controller covered here is the half turn of the world when a mode
 * is created.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "combat/movers/CombatMoverMath.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/world/SpawnPoint.h"
#include "match/world/WorldController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

struct WorldRig {
    // Members are destroyed in reverse order, so this has to stay declared before tw.
    Engine::Event<> modeCreated;  // outlives the world, as the mode's static event does
    Testing::TestWorld tw;
    int32_t side = 1;
    WorldController* world = nullptr;

    explicit WorldRig(bool scale = true, bool rotate = false) {
        auto* go = tw.world().CreateGameObject("World");
        // Activated after the links are set, so the controller finds them when it wakes.
        go->SetActive(false);
        world = go->AddComponent<WorldController>();
        world->scaleWorld = scale;
        world->rotateWorldForOtherSide = rotate;
        world->links.cameraSide = [this] { return side; };
        world->links.modeCreatedEvent = [this] { return &modeCreated; };
        go->SetActive(true);
    }
    PlayerCameraController* Camera(bool orthographic) {
        auto* go = tw.world().CreateGameObject("PlayerCamera");
        go->SetActive(false);
        go->AddComponent<Render::Camera>();
        auto* cam = go->AddComponent<PlayerCameraController>();
        // Captured by value, since the link is used after this function has returned.
        cam->links.useOrthographicCam = [orthographic] { return orthographic; };
        go->SetActive(true);
        return cam;
    }
};

TEST(WorldController, TheDepthScaleFollowsTheCameraSlopeWhenOrthographicAndScaling) {
    struct Case {
        bool scale;
        bool orthographic;
        float factor;
    };
    // 1 / cos(40°) = 1 / 0.7660 = 1.3054, checked as a plain number at the end of the test.
    const float stretched = 1.0f / std::cos(glm::radians(40.0f));
    for (const Case c : {Case{true, true, stretched}, Case{true, false, 1.0f}, Case{false, true, 1.0f}}) {
        WorldRig r(c.scale);
        // Asking before a camera exists gives the unscaled bound. The checks after r.Camera then
        // prove that this early result is not kept.
        EXPECT_FLOAT_EQ(r.world->CameraBounds().bottom, -100.0f);  // the first call computes
        r.Camera(c.orthographic);
        EXPECT_NEAR(r.world->DepthScale(), c.factor, 1e-5) << c.scale << c.orthographic;
        // The mover math holds the factor in a static place, which must follow the world's own
        // value.
        EXPECT_FLOAT_EQ(CombatConstructionSystem::CombatMoverMath::WorldAspectFactor(), r.world->DepthScale());
        EXPECT_EQ(r.world->transform()->localScale(), glm::vec3(1, 1, r.world->DepthScale()));
        const Bounds2D b = r.world->CameraBounds();
        EXPECT_FLOAT_EQ(b.left, -100.0f);
        EXPECT_FLOAT_EQ(b.right, 100.0f);
        // Only the depth edges are stretched, to about 130.54, while left and right keep 100.
        EXPECT_FLOAT_EQ(b.bottom, -100.0f * c.factor);
        EXPECT_FLOAT_EQ(b.top, 100.0f * c.factor);
    }
    EXPECT_NEAR(stretched, 1.3054f, 1e-4);
}

TEST(WorldController, DirectionsStretchAlongDepthAsTheFormulaSays) {
    WorldRig r;
    r.Camera(true);
    const float a = r.world->WorldAspectFactor();
    struct Case {
        glm::vec3 in;
        float length;  // of the result
        float height;
    };
    // The length grows with the share of depth in the direction: 0.7071 * 0.3054 + 1 = 1.216 for
    // the diagonal. Pure depth gives the full factor and pure width gives 1.
    const float diagonal = std::abs(std::sqrt(0.5f) * (a - 1.0f)) + 1.0f;
    const Case cases[] = {
        {{0, 0, 1}, a, 0},
        {{0, 0, -2}, 2 * a, 0},
        {{1, 0, 0}, 1, 0},
        {{std::sqrt(0.5f), 0, std::sqrt(0.5f)}, diagonal, 0},
        {{0, 0, 1}, a, 0},
        {{1, 5, 0}, 1, 0},  // the height is dropped
        {{0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        const glm::vec3 out = r.world->ScaleForWorldAspect(c.in);
        // The zero direction is a case of its own: a division by its length would give NaN, which
        // fails this comparison.
        EXPECT_NEAR(glm::length(out), c.length, 1e-4) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_FLOAT_EQ(out.y, c.height);
    }
    EXPECT_NEAR(diagonal, 1.216f, 1e-3);
    // Unstretched, a direction comes back as it went in, height included.
    WorldRig flat(false);
    flat.Camera(true);
    EXPECT_EQ(flat.world->ScaleForWorldAspect({1, 5, 2}), glm::vec3(1, 5, 2));
}

TEST(WorldController, TheCameraIsBoundByTheScaledBounds) {
    WorldRig r;
    auto* cam = r.Camera(true);
    // The rig sets no bounds link, so the world must have supplied it. The assertion stops the
    // test before an empty function is called.
    ASSERT_TRUE(cam->links.cameraBounds);
    // Changed after the link was made, which shows that the height is read at the time of the
    // call.
    r.world->camBoundsPlaneHeight = 2;
    const auto b = cam->links.cameraBounds();
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->top, 100.0f * r.world->DepthScale());
    EXPECT_FLOAT_EQ(b->planeHeight, 2.0f);
}

TEST(WorldController, TheWorldTurnsForEitherSideOnlyWhenTheSceneAsks) {
    for (const bool rotate : {true, false}) {
        // Both sides expect the same angle: 180 degrees when the scene asks for it and 0
        // otherwise.
        for (const int32_t side : {1, 2}) {
            WorldRig r(true, rotate);
            r.side = side;
            r.modeCreated.Raise();
            // The angle of the quaternion is the size of the turn, whatever its axis.
            const float angle = glm::degrees(glm::angle(r.world->transform()->rotation()));
            EXPECT_NEAR(angle, rotate ? 180.0f : 0.0f, 1e-3) << rotate << side;
        }
    }
}

TEST(SpawnPoint, PositionIsAuthoredWithoutAWorldAndFollowsTheDepthScale) {
    Testing::TestWorld tw;
    SpawnPoint p;
    p.position = {1, 2, 3};
    EXPECT_EQ(p.Position(), glm::vec3(1, 2, 3));
    WorldRig r;
    EXPECT_EQ(p.Position(), glm::vec3(1, 2, 3));  // scale 1
    r.Camera(true);
    // The stored position stays as authored, and the scale is applied to z on reading: 3 * 1.3054
    // is about 3.916.
    EXPECT_NEAR(p.Position().z, 3 * r.world->DepthScale(), 1e-5);
    EXPECT_FLOAT_EQ(p.Position().x, 1.0f);
}

}  // namespace
