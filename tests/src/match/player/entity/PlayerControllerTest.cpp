/*
 * Drives one simulated client and checks how its controller turns stick input into movement,
 * targeting, turning and firing, and how ammunition and turning follow respawns and buffs. Each
 * test gets a fresh rig with the player already spawned; it then writes the stick or raises an
 * event, advances time with Step or StepUntil, and reads the outcome from Me(), the controller or
 * the ammunition. The tests count 60 frames to the second. Those that need a target call MoveOnce
 * first, because targeting stays off until the player has moved.
 */
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "PlayerServiceFakes.h"
#include "match/player/companions/FakeTarget.h"
#include "match/player/control/IGroundDepthStretch.h"
#include "matchbase/IDeveloperFire.h"
#include "platform/engine/Services.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// One client: its local player at the origin facing +z; bots of another team are spawned by the
// tests (the room owner runs them).
class PlayerControllerTest : public ::testing::Test {
  protected:
    // The order matters: the controller is looked up only after joining, spawning and three
    // frames. A failed ASSERT here makes gtest skip the test body, so tests use c without checking
    // it for null.
    void SetUp() override {
        rig.localParts = true;
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        rig.Spawn(0, {0, 0, 0});
        rig.hub.Step(3);
        c = &rig.ClientState(0);
        ASSERT_NE(c->controller, nullptr);
    }
    PlayerBaseEntity& Me() { return rig.Of(0, 1); }
    // The id is also the key for the lookup, so bots that exist together need different ids. The
    // returned reference is good only until the bot's game object is destroyed.
    PlayerBaseEntity& SpawnBot(const std::string& id, glm::vec3 at) {
        rig.Spawn(0, at, {true, id, int32_t(2), id});
        rig.hub.Step(2);
        return rig.Bot(0, id);
    }
    // A short step to count as having moved, then standing still.
    void MoveOnce() {
        // The stick is released after the step, so the stop takes effect on the next frame a test
        // runs. The player ends slightly ahead of where it stood, along +z.
        c->stick.value = {0, 1};
        rig.hub.Step(1);
        c->stick.value = {0, 0};
    }
    // Converts seconds to frames: 0.3 gives 18.
    float Seconds(float s) { return s * 60; }
    PlayerRig rig{1};
    PlayerRig::Client* c = nullptr;
};

// Speed carries over from one row to the next, so the rows can't be reordered. Row two starts from
// the move x 0.5 left by row one and gains a single frame of acceleration; row five starts from
// the full speed reached in row four and loses one.
TEST_F(PlayerControllerTest, SpeedBandsAndAcceleration) {
    const float move = Me().MoveSpeed();
    const float step = PlayerController::kAcceleration / 60.0f;
    struct Case {
        float stick;
        int frames;
        float expected;
    } cases[] = {
        {0.3f, 1, move * 0.5f},         // held, below the run threshold, never ran: at once
        {0.5f, 1, move * 0.5f + step},  // toward move x 0.5 / 0.65, by 10 per second per second
        {0.5f, 60, move * 0.5f / 0.65f},
        {1.0f, 60, move},
        {0.3f, 1, move - step},  // was running: eases back toward half speed
        {0.2f, 1, 0},            // inside the dead zone: not moving
    };
    for (const auto& k : cases) {
        c->stick.value = {0, k.stick};
        rig.hub.Step(k.frames);
        EXPECT_NEAR(c->controller->CurrentSpeed(), k.expected, 1e-3) << k.stick << " x" << k.frames;
    }
}

TEST_F(PlayerControllerTest, NothingIsTargetedOrShotBeforeTheFirstMove) {
    SpawnBot("b1", {0, 0, 3});
    // Half a second with a bot in plain reach, so it is the move below, and not the passing of
    // time, that allows targeting.
    rig.hub.Step(30);
    EXPECT_EQ(Me().CurrentTarget(), nullptr);
    EXPECT_FALSE(Me().IsShooting());
    MoveOnce();
    rig.hub.Step(2);
    EXPECT_EQ(Me().CurrentTargetId(), "b1");
    EXPECT_TRUE(Me().IsShooting());
    // A respawn asks for a new first move.
    rig.On(0, [&] { Me().RaiseTeleported({0, 0, 0}, glm::quat(1, 0, 0, 0)); });
    rig.hub.Step(2);
    EXPECT_FALSE(c->controller->HasMoved());
}

TEST_F(PlayerControllerTest, AKilledTargetIsReplacedAfterAShorterDelay) {
    struct Case {
        bool kill;
        float delay;
    } cases[] = {{true, 0.3f}, {false, 0.5f}};
    for (const auto& k : cases) {
        // Both bots stand straight ahead, and the one at 3 units is expected to be chosen over the
        // one at 6. The second is there to be the replacement.
        PlayerBaseEntity& first = SpawnBot(k.kill ? "k1" : "v1", {0, 0, 3});
        PlayerBaseEntity& second = SpawnBot(k.kill ? "k2" : "v2", {0, 0, 6});
        MoveOnce();
        rig.hub.Step(2);
        ASSERT_EQ(Me().CurrentTarget(), static_cast<ITargetable*>(&first));
        // Between attacks: a target is not dropped while an attack is in progress.
        ASSERT_TRUE(rig.hub.StepUntil([&] { return !Me().IsInAttack(); }, 120));
        rig.On(0, [&] {
            if (k.kill)
                first.Kill();
            else
                first.transform()->SetPosition({0, 0, 30});  // out of range
        });
        rig.hub.Step(2);
        EXPECT_EQ(Me().CurrentTarget(), nullptr);
        // Brackets the delay. For 0.3 s, 18 frames, the target must still be null after 2 + 12 =
        // 14 frames and be replaced after 22; for 0.5 s, 30 frames, the checks fall at 26 and 34.
        rig.hub.Step(static_cast<int>(Seconds(k.delay)) - 6);
        EXPECT_EQ(Me().CurrentTarget(), nullptr) << k.delay;
        rig.hub.Step(8);
        EXPECT_EQ(Me().CurrentTarget(), static_cast<ITargetable*>(&second)) << k.delay;
        // Clears both bots so that the next round can't pick up a leftover as its target.
        rig.On(0, [&] {
            Engine::World::Current().Destroy(first.gameObject());
            Engine::World::Current().Destroy(second.gameObject());
        });
        rig.hub.Step(2);
    }
}

TEST_F(PlayerControllerTest, AShotWaitsUntilTheBodyFacesTheTarget) {
    // A low multiplier slows the turn, so there are frames in which the target is chosen but the
    // body doesn't face it yet.
    Me().characterView->playerRotationLerpMultiplier = 2;
    SpawnBot("behind", {0, 0, -4});
    MoveOnce();
    rig.hub.Step(2);
    ASSERT_EQ(Me().CurrentTargetId(), "behind");
    EXPECT_FALSE(Me().IsShooting());
    ASSERT_TRUE(rig.hub.StepUntil([&] { return Me().IsShooting(); }, 300));
    const float yaw = glm::degrees(glm::eulerAngles(Me().transform()->rotation()).y);
    (void)yaw;
    const glm::vec3 f = Me().transform()->forward();
    // The bot is toward -z, so -f.z is the cosine of the angle between the body and the target.
    // The clamp keeps rounding from pushing it past 1, where acos would give NaN and the
    // comparison would fail.
    EXPECT_LT(glm::degrees(std::acos(glm::clamp(-f.z, -1.0f, 1.0f))), Me().characterView->maxAngleForAttack);
}

// The developer fire button held: with nothing to aim at, the player fires at the stand-in target
// 7 units ahead; released, that target counts as dead, and the next move drops it.
TEST_F(PlayerControllerTest, TheDeveloperFireButtonFiresForwardOnlyWhileHeld) {
    struct Fire : IDeveloperFire {
        bool held = true;
        bool IsDevShooting() const override { return held; }
    };
    auto fire = std::make_shared<Fire>();
    rig.On(0, [&] {
        Engine::Services::Of(Engine::World::Current()).Bind<IDeveloperFire>(fire);
        c->controller->links.placeFakeTarget = [](glm::vec3 at) -> ITargetable* { return FakeTarget::Place(at); };
    });
    MoveOnce();
    rig.hub.Step(2);
    // The cast gives null both for no target and for a target of another type, so the next check
    // covers both.
    auto* stand = dynamic_cast<FakeTarget*>(Me().CurrentTarget());
    ASSERT_NE(stand, nullptr);
    EXPECT_NEAR(glm::distance(stand->transform()->position(), Me().transform()->position()), 7.0f, 1e-3f);
    ASSERT_TRUE(rig.hub.StepUntil([&] { return Me().IsShooting(); }, 60));
    fire->held = false;
    // No frame runs between the release and this check, so the target has to report the change at
    // once.
    EXPECT_TRUE(stand->IsKilled());
    MoveOnce();
    rig.hub.Step(2);
    EXPECT_EQ(Me().CurrentTarget(), nullptr);
    EXPECT_FALSE(Me().IsShooting());
}

TEST_F(PlayerControllerTest, AmmunitionSlotsStayBetweenOneAnd999) {
    struct Case {
        int32_t bonus;
        // Without a bonus there are 3 slots: 3 - 100 is raised to 1, and 3 + 5000 is cut to 999.
        int32_t expected;
    } cases[] = {{-100, 1}, {0, 3}, {2, 5}, {5000, 999}};
    for (const auto& k : cases) {
        c->controller->links.ammoSlotsBonus = [&k] { return k.bonus; };
        EXPECT_EQ(c->controller->AmmoSlots(), k.expected) << k.bonus;
    }
}

TEST_F(PlayerControllerTest, NoMovingDuringAnAttackWhenTheWeaponSaysSo) {
    Me().Weapon()->blockMovingAfterPreshoot = true;
    c->stick.value = {0, 1};
    for (int f = 0; f < 10; ++f) {
        // Set again before each frame, so the check doesn't depend on the attack state lasting
        // through a step.
        Me().SetInAttack(true);
        rig.hub.Step(1);
        EXPECT_NEAR(Me().transform()->position().z, 0, 1e-5) << f;
    }
    Me().Weapon()->blockMovingAfterPreshoot = false;
    Me().SetInAttack(true);
    rig.hub.Step(1);
    EXPECT_GT(Me().transform()->position().z, 0);
}

TEST_F(PlayerControllerTest, TheWorldsAspectStretchesMovementAlongTheDepthOnly) {
    struct HalfAgainAlongTheDepth : Quillory::Match::IGroundDepthStretch {
        // A unit direction along z grows to 1.5 and one along x stays 1. The 1.5 x move expected
        // below needs a unit direction as input: a displacement of 0.1 would be stretched only by
        // 1.05.
        glm::vec3 Stretch(glm::vec3 d) const override { return glm::vec3(d.x, 0, d.z) * (1 + 0.5f * std::abs(d.z)); }
    };
    Engine::Services::Of(*c->controller->world()).Bind<Quillory::Match::IGroundDepthStretch>(
        std::make_shared<HalfAgainAlongTheDepth>());
    const float move = Me().MoveSpeed();
    c->stick.value = {0, 1};
    rig.hub.Step(120);  // at full speed
    float z = Me().transform()->position().z;
    rig.hub.Step(60);
    EXPECT_NEAR(Me().transform()->position().z - z, 1.5f * move, 0.05f);
    c->stick.value = {1, 0};
    // One frame lets the new heading take hold before the starting position is read.
    rig.hub.Step(1);
    const float x = Me().transform()->position().x;
    z = Me().transform()->position().z;
    rig.hub.Step(60);
    EXPECT_NEAR(Me().transform()->position().x - x, move, 0.05f);
    EXPECT_NEAR(Me().transform()->position().z, z, 1e-4f);
}

TEST_F(PlayerControllerTest, ARespawnRefillsAmmunitionAndPlacesThePlayer) {
    rig.On(0, [&] { c->ammo->Spend(2.5f); });
    rig.On(0, [&] { Me().RaiseTeleported({4, 0, 4}, glm::quat(1, 0, 0, 0)); });
    // Checked without stepping a frame: the refill and the new position must be in place when
    // RaiseTeleported returns.
    EXPECT_FLOAT_EQ(c->ammo->CurrentAmmoCount(), c->ammo->Capacity());
    EXPECT_EQ(Me().transform()->position(), glm::vec3(4, 0, 4));
    // A reload-speed buff sets the ammunition up again without refilling it.
    rig.On(0, [&] { c->ammo->Spend(1); });
    Testing::BindFake<IPlayerBuffs>(rig.hub.World(0).world(), std::make_shared<Testing::ChosenBuffs>())->multiplier =
        [](const std::string&, BuffType t) { return t == BuffType::ReloadSpeed ? 2.0f : 1.0f; };
    c->local->OnBuffChanged("me", BuffType::ReloadSpeed, true);
    EXPECT_FLOAT_EQ(c->ammo->CurrentAmmoCount(), c->ammo->Capacity() - 1);
}

TEST_F(PlayerControllerTest, TheRotationSpeedBuffScalesHowFastTheBodyTurns) {
    Me().characterView->playerRotationLerpMultiplier = 12;
    rig.On(0, [&] { Me().characterView->Init(&Me(), {}, {}); });  // what the presentation does for its player
    rig.On(0, [&] { EXPECT_FLOAT_EQ(Me().characterView->PlayerRotationLerpMultiplier(), 12.0f); });
    Testing::BindFake<IPlayerBuffs>(rig.hub.World(0).world(), std::make_shared<Testing::ChosenBuffs>())->multiplier =
        [](const std::string&, BuffType t) { return t == BuffType::RotationSpeed ? 1.5f : 1.0f; };
    // 12 x 1.5 = 18. Init isn't called again after the buff is bound, so the multiplier must be
    // looked up when it is read, not stored at Init.
    rig.On(0, [&] { EXPECT_FLOAT_EQ(Me().characterView->PlayerRotationLerpMultiplier(), 18.0f); });
}

// Walks through three states: not shooting, shooting during an attack, and shooting between
// attacks. Only the last lets the moment through, and it also starts an attack, so another moment
// right after it would meet the second state. No frames are stepped, so the flags stay as set by
// hand.
TEST_F(PlayerControllerTest, APreShootMomentOutsideShootingOrDuringAnAttackDoesNothing) {
    int preShots = 0;
    Me().Weapon()->PreShot.Add([&] { ++preShots; }).Detach();
    rig.On(0, [&] { Me().characterView->PreShootMoment.Raise(); });
    EXPECT_EQ(preShots, 0);
    Me().SetShooting(true);
    Me().SetInAttack(true);
    rig.On(0, [&] { Me().characterView->PreShootMoment.Raise(); });
    EXPECT_EQ(preShots, 0);
    Me().SetInAttack(false);
    rig.On(0, [&] { Me().characterView->PreShootMoment.Raise(); });
    EXPECT_EQ(preShots, 1);
    EXPECT_TRUE(Me().IsInAttack());
}

}  // namespace
