/*
 * Checks how the camera on one client hooks into player spawns: it scales its shot kick by the
 * local player's multiplier and plays it on that player's shake event. The camera is set up on
 * client 0 before anyone spawns, so it hears both spawns. Tests then raise shake events by hand
 * and watch whether the tween gets enabled.
 */
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "match/player/camera/PlayerCameraController.h"
#include "platform/tween/TweenPosition.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// The camera on client 0 hears every player's spawn and takes up only the local player's.
class CameraSpawnHookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "u1"));
        ASSERT_TRUE(rig.Join(1, 2, "u2"));
        // Set before any spawn, since the camera reads the multiplier when the local player
        // spawns.
        rig.configure = [](size_t, PlayerBaseEntity& e) { e.characterView->cameraShakeMultiplier = 2; };
        rig.On(0, [&] {
            Engine::GameObject* go = rig.hub.World(0).world().CreateGameObject("PlayerCamera");
            kick = go->AddComponent<Tweening::TweenPosition>();
            kick->from = {0, 0, 0.1f};
            kick->to = {0, 0, -0.2f};
            kick->SetEnabled(false);
            cam = go->AddComponent<PlayerCameraController>();
            cam->shootEffectTweener = kick;
        });
    }
    void SpawnBoth() {
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {5, 0, 0});
        // Gives the second player's spawn time to reach client 0, which the assertion confirms.
        rig.hub.Step(4);
        ASSERT_TRUE(rig.Of(0, 2).IsInitialized());
    }
    PlayerRig rig{2};
    PlayerCameraController* cam = nullptr;
    Tweening::TweenPosition* kick = nullptr;
};

TEST_F(CameraSpawnHookTest, LocalSpawnScalesTheKickOnceAndShakesOnlyForAWeaponThatMindsWalls) {
    SpawnBoth();
    // The multiplier of 2 turns 0.1 into 0.2 and -0.2 into -0.4. Scaling the scaled values again
    // would give -0.8 below.
    EXPECT_EQ(kick->from, glm::vec3(0, 0, 0.2f));
    EXPECT_EQ(kick->to, glm::vec3(0, 0, -0.4f));
    // A second spawn of the local player scales the tween's own offsets again, not the scaled ones.
    rig.On(0, [&] { cam->OnPlayerSpawned(rig.Of(0, 1)); });
    EXPECT_EQ(kick->to, glm::vec3(0, 0, -0.4f));
    struct Case {
        size_t owner;
        bool ignoresObstacles;
        bool kicks;
    } cases[] = {{1, false, true}, {1, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        kick->SetEnabled(false);
        // Set on the local player's weapon whoever raises the event. In the last case it is false,
        // so only the foreign owner explains the missing kick.
        rig.Of(0, 1).Weapon()->ignoreObstaclesOnRaycasts = c.ignoresObstacles;
        rig.On(0, [&] { rig.Of(0, c.owner).characterView->CameraShakeMoment.Raise(); });
        EXPECT_EQ(kick->enabled(), c.kicks) << c.owner << c.ignoresObstacles;
    }
}

TEST_F(CameraSpawnHookTest, ACameraDestroyedBeforeTheViewLeavesNoHandlerBehind) {
    SpawnBoth();
    rig.On(0, [&] { rig.hub.World(0).world().Destroy(cam->gameObject()); });
    // Lets the destruction take effect before the event is raised.
    rig.hub.Step(1);
    rig.On(0, [&] { rig.Of(0, 1).characterView->CameraShakeMoment.Raise(); });
    EXPECT_EQ(rig.Of(0, 1).characterView->CameraShakeMoment.Count(), 0u);
}

}  // namespace
