/*
 * Tests the floor cursor that follows the local player's stick, and the animated pointer drawn on
 * it. A test writes the shared stick fields, the cursor reads them through a link as the hub
 * steps, and the result is read back as the local position of the visual, the progress or the
 * texture shown. Setup links the stick and the camera before Init ties the cursor to the player.
 */
#include <gtest/gtest.h>

#include "../match/player/entity/PlayerRig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenScale.h"
#include "visuals/PlayerFloorCursor.h"
#include "visuals/rendering/FloorAnimatedPointer.h"

using Quillory::PlayerFloorCursor;
using Testing::PlayerRig;

namespace {

// The local player of one client with a floor cursor whose stick the test moves.
class PlayerFloorCursorTest : public ::testing::Test {
protected:
    PlayerRig rig{1};
    PlayerFloorCursor* cursor = nullptr;
    PlayerFloorCursor::Stick stick;

    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        rig.Spawn(0, {0, 0, 0});
        rig.hub.Step(5);
        rig.On(0, [&] {
            auto& me = rig.Of(0, rig.hub.Client(0).LocalActor());
            // Set before Init, so that the cursor is tied to a player already marked as the local
            // one.
            me.MarkLocalPlayer(true);
            auto& w = Engine::World::Current();
            auto* holder = w.CreateGameObject("Cursor", me.transform());
            cursor = holder->AddComponent<PlayerFloorCursor>();
            cursor->visual = w.CreateGameObject("Visual", holder->transform())->transform();
            auto* pop = w.CreateGameObject("Pop", cursor->visual.Get())->AddComponent<Tweening::TweenScale>();
            pop->from = glm::vec3(0.42f);
            pop->to = glm::vec3(1);
            cursor->onEndCursorTweener = pop;
            // The member is copied at each call, so a change to stick in a test reaches the cursor
            // on a following step.
            cursor->links.stick = [this] { return std::optional<PlayerFloorCursor::Stick>(stick); };
            // The identity rotation, with w first: stick x stays world x and stick y becomes z, so
            // the offsets can be worked out by hand.
            cursor->links.cameraRotation = [] { return glm::quat(1, 0, 0, 0); };
            cursor->Init(&me);
        });
    }
    glm::vec3 Local() const { return cursor->visual->localPosition(); }
};

TEST_F(PlayerFloorCursorTest, FollowsTheStickThenReturnsAtItsSpeedAndPopsOnce) {
    EXPECT_FALSE(cursor->visual->gameObject()->activeSelf()) << "hidden until the stick is used";
    stick.inputActive = stick.held = true;
    stick.direction = {0.5f, 0.5f};
    rig.hub.Step(2);
    EXPECT_TRUE(cursor->visual->gameObject()->activeSelf());
    // Offset (0.5, 0, 0.5) with the depth stretch, doubled.
    EXPECT_NEAR(Local().x, 1.0f, 1e-4f);
    // The depth stretch is 1.3, so 0.5 times 1.3 times 2 gives 1.3.
    EXPECT_NEAR(Local().z, 1.3f, 1e-4f);
    EXPECT_FALSE(cursor->PopPlayed());

    // Released with the finger still down: back toward the centre at 0.7 units a second.
    stick.held = false;
    stick.direction = {0, 0};
    const float start = glm::length(Local());
    // Sixty steps are one second. The length starts at about 1.64, the root of 1 + 1.69, and ends
    // near 0.94, still too far out for the pop.
    rig.hub.Step(60);
    EXPECT_NEAR(glm::length(Local()), start - 0.7f, 0.02f);
    EXPECT_FALSE(cursor->PopPlayed());
    int pops = 0;
    bool was = false;
    // From 0.94 the centre is about 81 steps away at 0.7 / 60 a step, so 200 are enough to arrive
    // and to see that no second pop follows. A pop is counted when the flag turns from false to
    // true.
    for (int i = 0; i < 200; ++i) {
        rig.hub.Step();
        if (cursor->PopPlayed() && !was) {
            ++pops;
            EXPECT_LE(glm::length(Local()), 0.1f + 1e-4f);
        }
        was = cursor->PopPlayed();
    }
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(Local(), glm::vec3(0));
}

TEST_F(PlayerFloorCursorTest, PointerProgressNearTheAutoHoldPoint) {
    struct Case {
        bool inPoint, pointAvailable, autoHold;
        float ratio, length, progress;
    };
    // The values fit a rise from length 0.5 to the point ratio: (0.65 - 0.5) / (0.8 - 0.5) is 0.5.
    // A longer pull stops at 0.999, which keeps 1 for an active hold, reached here even at length
    // 0.1. Outside the point, with no point available or with a ratio of 0, the progress is 0.
    const Case cases[] = {{true, true, false, 0.8f, 0.5f, 0.0f},  {true, true, false, 0.8f, 0.65f, 0.5f},
                          {true, true, false, 0.8f, 2.0f, 0.999f}, {true, true, true, 0.8f, 0.1f, 1.0f},
                          {false, true, false, 0.8f, 0.65f, 0.0f}, {true, false, false, 0.8f, 0.65f, 0.0f},
                          {true, true, false, 0.0f, 0.65f, 0.0f}};
    stick.inputActive = stick.held = true;
    stick.direction = {0.3f, 0};
    for (const Case& c : cases) {
        stick.inPointAutoHold = c.inPoint;
        stick.holdPointAvailable = c.pointAvailable;
        stick.autoHold = c.autoHold;
        stick.pointRatio = c.ratio;
        stick.unclampedLength = c.length;
        rig.hub.Step();
        EXPECT_NEAR(cursor->PointerProgress(), c.progress, 1e-4f) << c.ratio << " " << c.length;
    }
}

// The frame-animated pointer shows the cursor's progress toward the auto-hold point, and the arrow
// frames once the hold is on.
TEST_F(PlayerFloorCursorTest, TheAnimatedPointerShowsTheProgressEveryFrame) {
    Render::MeshRenderer* renderer = nullptr;
    rig.On(0, [&] {
        auto* go = Engine::World::Current().CreateGameObject("Pointer", cursor->visual.Get());
        renderer = go->AddComponent<Render::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Render::Material>("Standard"));
        auto* pointer = go->AddComponent<Quillory::FloorAnimatedPointer>();
        pointer->renderer = renderer;
        pointer->moveAnimationTextures = {"m0", "m1", "m2", "m3", "m4"};
        pointer->arrowAnimationTextures = {"a0", "a1"};
        cursor->animatedCursor = pointer;
    });
    stick.inputActive = stick.held = true;
    stick.direction = {0.3f, 0};
    stick.inPointAutoHold = stick.holdPointAvailable = true;
    stick.pointRatio = 0.8f;
    stick.unclampedLength = 0.65f;  // progress 0.5
    rig.hub.Step();
    // Progress 0.5 picks the middle one of the five move frames.
    EXPECT_EQ(renderer->material()->mainTexture(), "m2");
    stick.autoHold = true;  // progress 1: the arrow starts, and shows from the next frame
    rig.hub.Step(2);
    EXPECT_EQ(renderer->material()->mainTexture(), "a0");
}

}  // namespace
