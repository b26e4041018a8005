/*
 * Hands hand-built messages straight to two stream receivers, one for position and yaw and one for
 * a drawn line, and checks what they show. Apply stores what was received, and a world step or
 * RemoteUpdate then moves the shown state toward it. The tests choose distances on both sides of
 * the limit between jumping and gliding, and break payloads one field at a time to prove that a
 * refused message leaves the earlier state whole. Collect is the sending half and is checked on
 * its own, so no second client takes part.
 */
#include <cmath>
#include <limits>

#include "CombatFixture.h"
#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/CombatEntitySynchPositionAndRotation.h"
#include "combat/CombatLinks.h"
#include "combat/CombatUnitSynchDrawLine.h"
#include "platform/realtime/RealtimeClient.h"

using namespace CombatTesting;
using Realtime::RealtimeList;

namespace {

// The yaw is in degrees. The leading int32 has no counterpart in the list Collect returns, which
// starts at the position, so a value's index here is one higher than its index there.
RealtimeList Payload(glm::vec3 p, glm::vec3 d, float yaw) { return {int32_t(1), p, d, yaw}; }

class CombatStreamTest : public CombatTest {};

// How far a node glides in one frame toward a point 10 units away, at the given frame time.
float OneFrameStep(double frameTime) {
    Testing::TestWorld tw(frameTime);
    auto* synch = tw.world().CreateGameObject("Node")->AddComponent<CombatEntitySynchPositionAndRotation>();
    // This step comes before any message, so the step after the messages is the only one that can
    // move the node, and the returned x is the length of one glide step from 0.
    tw.Step(1);
    for (int i = 0; i < 3; ++i) synch->Apply(i, Payload({10, 0, 0}, {0, 0, 0}, 0), 0);
    tw.Step(1);
    return synch->transform()->position().x;
}

TEST_F(CombatStreamTest, PositionSynchTeleportsFarAndGlidesNear) {
    auto* synch = Make("Node")->AddComponent<CombatEntitySynchPositionAndRotation>();
    for (int i = 0; i < 3; ++i) synch->Apply(i, Payload({10, 0, 0}, {0, 0, 0}, 90), 0);
    EXPECT_EQ(synch->transform()->position(), glm::vec3(0));  // 10 is within the threshold
    // The step is taken from the whole remaining distance at the time of the message; the frame
    // time test relies on this when it expects a tenth of 10.
    EXPECT_FLOAT_EQ(synch->PositionStep(), 10);
    tw.Step(120);
    EXPECT_NEAR(synch->transform()->position().x, 10, 1e-3);
    EXPECT_NEAR(synch->transform()->eulerAngles().y, 90, 0.1);

    // The node already stands at about x 10, so the distance is only the 15.5 along z, just over
    // the limit. The jump happens inside Apply with no world step, and the step length drops to 0
    // so that no glide follows it.
    for (int i = 0; i < 3; ++i) synch->Apply(i, Payload({10, 0, 15.5f}, {0, 0, 0}, 0), 0);
    EXPECT_EQ(synch->transform()->position(), glm::vec3(10, 0, 15.5f));  // above 15: at once
    EXPECT_EQ(synch->PositionStep(), 0.0f);
}

// A glide of 10 units moves 10 * 0.1 = 1 in 1/60 s and must move 2 in 1/30 s. A step fixed per
// frame would give 1 in both worlds and tie the speed to the frame rate.
TEST_F(CombatStreamTest, PositionStepsScaleWithFrameTime) {
    const float at60 = OneFrameStep(1.0 / 60.0);
    const float at30 = OneFrameStep(1.0 / 30.0);
    EXPECT_NEAR(at60, 1.0f, 1e-4);  // a tenth of the step per sixtieth of a second
    EXPECT_NEAR(at30, 2.0f * at60, 1e-3);
}

TEST_F(CombatStreamTest, CollectWritesPositionDisplacementAndYaw) {
    auto* synch = Make("Node")->AddComponent<CombatEntitySynchPositionAndRotation>();
    synch->transform()->SetPosition({1, 0, 0});
    // This call only sets the point from which the next displacement is measured, so its result is
    // dropped. The second call then reports 4 - 1 = 3 along x.
    synch->Collect();
    synch->transform()->SetPosition({4, 0, 0});
    synch->transform()->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    RealtimeList v = synch->Collect();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].AsVector3(), glm::vec3(4, 0, 0));
    EXPECT_EQ(v[1].AsVector3(), glm::vec3(3, 0, 0));
    EXPECT_NEAR(v[2].AsFloat(), 30, 1e-3);
}

// Three good messages first give the node a known target at x 1. Each payload after that has a
// single bad value, in the position, the displacement or the yaw, so a check dropped for one field
// fails here.
TEST_F(CombatStreamTest, PositionSynchRefusesAPoseNotFiniteOrOutOfRange) {
    auto* synch = Make("Node")->AddComponent<CombatEntitySynchPositionAndRotation>();
    for (int i = 0; i < 3; ++i) synch->Apply(i, Payload({1, 0, 0}, {0, 0, 0}, 0), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float far = CombatEntityStreamSynch::kMaxCoordinate * 2;
    for (const RealtimeList& bad : {Payload({nan, 0, 0}, {0, 0, 0}, 0), Payload({0, 0, -inf}, {0, 0, 0}, 0),
                                    Payload({far, 0, 0}, {0, 0, 0}, 0), Payload({0, 0, 0}, {0, nan, 0}, 0),
                                    Payload({0, 0, 0}, {0, 0, far}, 0), Payload({0, 0, 0}, {0, 0, 0}, inf)}) {
        EXPECT_THROW(synch->Apply(0, bad, 0), Realtime::RealtimeValueError);
    }
    // Apply has to check the whole message before it stores any of it. The later steps would carry
    // a stored NaN or infinity into the position, and the node could not glide back from it.
    EXPECT_EQ(synch->TargetPosition(), glm::vec3(1, 0, 0));
    tw.Step(120);
    EXPECT_NEAR(synch->transform()->position().x, 1, 1e-3);
}

// Messages sent a rounding error apart measure no speed: the distance over them would be near infinite.
TEST_F(CombatStreamTest, PositionSynchPredictsNothingFromMessagesSentNearlyTogether) {
    auto* synch = Make("Node")->AddComponent<CombatEntitySynchPositionAndRotation>();
    const double now = Realtime::RealtimeClient::Of(tw.world()).ServerTime();
    for (int i = 0; i < 3; ++i) synch->Apply(i, Payload({0, 0, 0}, {0, 0, 0}, 0), now);
    // A displacement of 1 over a gap of 1e-12 s would be a speed of 1e12 units per second. The
    // target must therefore stay at the received 2, with no predicted distance added.
    for (int i = 0; i < 3; ++i) synch->Apply(i, Payload({2, 0, 0}, {1, 0, 0}, 0), now + 1e-12);
    EXPECT_NEAR(synch->TargetPosition().x, 2, 1e-3);
    tw.Step(1);
    EXPECT_TRUE(std::isfinite(synch->transform()->position().x));
}

class CombatDrawLineTest : public CombatTest {
protected:
    void SetUp() override {
        ray = Make("Ray")->AddComponent<CombatDrawRayCastHitExecution>();
        line = Make("Line")->AddComponent<CombatUnitSynchDrawLine>();
        line->drawRayExecution = ray;
        target = Make("Target")->AddComponent<FakeTarget>();
        // The z of 9 is away from all end points the tests send, so the drawn end tells whether
        // the target or the received point was used.
        target->transform()->SetPosition({0, 0, 9});
        // The hook keeps a pointer to this fixture and reads target when it is called, so it is
        // valid only as long as the fixture lives. Ids other than the target's give null.
        CombatLinks::Hooks().findDamageable = [this](const std::string& id) -> IDamageable* {
            return id == target->id ? target : nullptr;
        };
    }
    void Receive(const std::string& id, glm::vec3 end) {
        line->Apply(0, {int32_t(1), id, end}, 0);
        line->Apply(1, {int32_t(1), id, end}, 0);
    }
    CombatDrawRayCastHitExecution* ray = nullptr;
    CombatUnitSynchDrawLine* line = nullptr;
    FakeTarget* target = nullptr;
};

// The squared distance on the ground decides. For {4, 7, 0} it is 4 * 4 = 16, although the height
// would bring the full squared length to 16 + 49 = 65, which is more than the 25 that jumps.
TEST_F(CombatDrawLineTest, EndPointJumpsOnlyWhenFarOnTheGround) {
    struct Case {
        glm::vec3 end;
        bool jumps;
    };
    for (const Case& c : {Case{{5, 0, 0}, true}, Case{{4, 7, 0}, false}}) {  // 25 jumps, 16 glides (height ignored)
        SCOPED_TRACE(c.end.x);
        // Without the reset the second case would start from the end point the first one left, and
        // its distance would no longer be 16.
        line->ResetState();
        // A zero end point without a live target hides the line, so the start is put just off zero
        // to keep the line shown.
        Receive("", glm::vec3(0.001f, 0, 0));
        line->RemoteUpdate();
        Receive("", c.end);
        tw.Step(1);
        line->RemoteUpdate();
        EXPECT_EQ(line->ShownEndPoint() == c.end, c.jumps);
        EXPECT_TRUE(ray->IsLineShown());
    }
}

TEST_F(CombatDrawLineTest, AnEndPointNotFiniteOrOutOfRangeIsRefused) {
    Receive("", {5, 0, 0});
    line->RemoteUpdate();
    const float far = CombatEntityStreamSynch::kMaxCoordinate * 2;
    for (glm::vec3 end : {glm::vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0),
                          glm::vec3(0, std::numeric_limits<float>::infinity(), 0), glm::vec3(0, 0, far)}) {
        // The message also names the live target, so a receiver that stored the id before checking
        // the point would draw the line to z 9 on the next update.
        EXPECT_THROW(line->Apply(0, {int32_t(1), std::string("target"), end}, 0), Realtime::RealtimeValueError);
    }
    line->RemoteUpdate();
    EXPECT_EQ(line->ShownEndPoint(), glm::vec3(5, 0, 0));  // neither the point nor the target was taken
    ASSERT_EQ(ray->LinePoints().size(), 2u);
    EXPECT_EQ(ray->LinePoints()[1], glm::vec3(5, 0, 0));
}

TEST_F(CombatDrawLineTest, LiveTargetWinsAndADeadOneFallsBackToTheEndPoint) {
    Receive("target", {5, 0, 0});
    line->RemoteUpdate();
    ASSERT_EQ(ray->LinePoints().size(), 2u);
    EXPECT_EQ(ray->LinePoints()[1], glm::vec3(0, 0, 9));
    // Only the flag changes and no new message arrives, so the receiver must check the target at
    // each update and must have kept the end point sent along with the id.
    target->killed = true;
    line->RemoteUpdate();
    EXPECT_EQ(ray->LinePoints()[1], glm::vec3(5, 0, 0));
    Receive("", glm::vec3(0));
    line->RemoteUpdate();
    EXPECT_FALSE(ray->IsLineShown());

    // The owner writes the hit target's id and the line's end.
    ray->SetHittedDamagable(target);
    ray->DrawToPoint({1, 2, 3});
    RealtimeList v = line->Collect();
    EXPECT_EQ(v[0].AsString(), "target");
    EXPECT_EQ(v[1].AsVector3(), glm::vec3(1, 2, 3));
}

}  // namespace
