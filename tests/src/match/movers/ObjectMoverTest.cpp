/*
 * Flies a trajectory mover through a stepped test world and checks how far it goes, how fast,
 * along what height, and when it reports a finish or a hit. Each test builds its own rig, sets the
 * mover's options, calls Launch, steps the world, then reads the rig's counters, which the mover's
 * events fill. Options such as the height curve and the cast kind are set before Launch, while the
 * homing target is set after it. The expected times rest on about 60 steps to a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/movers/CombatMoverMath.h"
#include "match/movers/TrajectoryObjectMover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// The event handlers capture this, so a rig must stay where it was built and must not be copied or
// moved.
struct MoverRig {
    Testing::TestWorld tw;
    TrajectoryObjectMover* mover = nullptr;
    int finished = 0;
    int hits = 0;
    glm::vec3 lastHit{0};
    explicit MoverRig(float velocity = 10.0f) {
        auto* go = tw.world().CreateGameObject("Bullet");
        // The object is inactive while the mover is added and given its layer mask, so the mask is
        // in place when it becomes active.
        go->SetActive(false);
        mover = go->AddComponent<TrajectoryObjectMover>();
        mover->listHitLayerMask = {"Default"};
        go->SetActive(true);
        mover->velocity = velocity;
        mover->Finished.Add([this] { ++finished; }).Detach();
        mover->Hit.Add([this](const Engine::RaycastHit& h) {
            ++hits;
            lastHit = h.point;
        }).Detach();
    }
    // Leaves height out, so a difference in y does not count as a miss.
    float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
};

TEST(TrajectoryObjectMover, TheFlightDistanceIsClampedAndTheMaximumEndsIt) {
    MoverRig r;
    // The target is 3 away and the maximum is 10, so the flight is 10 - 3 = 7 past the target.
    r.mover->Launch({0, 0, 0}, {3, 0, 0}, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(r.mover->FlightDistance(), 7.0f);  // flown past the near target
    EXPECT_FLOAT_EQ(r.mover->maxDistance, 10.0f);
    // Ten units at speed 10 take about 60 steps, so 300 leaves ample room.
    r.tw.StepUntil([&] { return r.finished > 0; }, 300);
    EXPECT_EQ(r.finished, 1);
    EXPECT_GT(r.mover->Travelled(), 10.0f);
    r.tw.Step(30);
    EXPECT_EQ(r.finished, 1);  // once
}

TEST(TrajectoryObjectMover, SpeedsAndImmediateFinish) {
    {
        MoverRig r(4.0f);
        // A launch speed of -1 keeps the mover's own velocity, here 4.
        r.mover->Launch({0, 0, 0}, {0, 0, 20}, -1.0f, -1.0f);
        EXPECT_FLOAT_EQ(r.mover->velocity, 4.0f);
        EXPECT_FLOAT_EQ(r.mover->EffectiveSpeed(), 4.0f);
    }
    {
        // A negative velocity becomes 0 at launch, so the mover stays in flight without ever
        // finishing.
        MoverRig r(-3.0f);
        r.mover->Launch({0, 0, 0}, {0, 0, 20}, -1.0f, -1.0f);
        EXPECT_FLOAT_EQ(r.mover->velocity, 0.0f);
        r.tw.Step(120);
        EXPECT_EQ(r.finished, 0);
    }
    {
        MoverRig r;
        // With no minimum distance, equal start and target give a flight of length zero, which
        // finishes inside Launch before any step.
        r.mover->minTargetDistance = 0;
        r.mover->Launch({1, 0, 1}, {1, 0, 1}, 10.0f, -1.0f);
        EXPECT_EQ(r.finished, 1);
        EXPECT_TRUE(r.mover->IsStopped());
        r.tw.Step(5);
        EXPECT_EQ(r.mover->transform()->position(), glm::vec3(1, 0, 1));
    }
}

TEST(TrajectoryObjectMover, TheEffectiveSpeedFollowsTheWorldsDepthStretch) {
    // The expected speeds fit 10 * (1 + |factor - 1|) for flights along z in either direction, so
    // 0.5 and 1.5 both give 15. A flight along x keeps 10.
    struct Case {
        float factor;
        glm::vec3 target;
        float speed;
    };
    const Case cases[] = {
        {1.0f, {0, 0, 20}, 10.0f}, {1.5f, {0, 0, 20}, 15.0f}, {0.5f, {0, 0, 20}, 15.0f},
        {1.5f, {20, 0, 0}, 10.0f}, {1.5f, {0, 0, -20}, 15.0f},
    };
    for (const auto& c : cases) {
        MoverRig r;
        CombatConstructionSystem::CombatMoverMath::WorldAspectFactor() = c.factor;
        r.mover->Launch({0, 0, 0}, c.target, 10.0f, -1.0f);
        EXPECT_NEAR(r.mover->EffectiveSpeed(), c.speed, 1e-4) << c.factor;
    }
}

TEST(TrajectoryObjectMover, TheHeightCurveSpansTheFlight) {
    MoverRig r;
    // The curve is read over the share of the flight done and added to the start height: half way
    // it gives about 1 + 2 * 0.5 = 2.
    r.mover->trajectoryCurve = Engine::Json::parse("[[0, 0], [1, 2]]")
                                   .get<Curves::AnimationCurve>();
    r.mover->Launch({0, 1, 0}, {0, 0, 10}, 10.0f, -1.0f);
    r.tw.Step(30);  // half way
    EXPECT_NEAR(r.mover->transform()->position().y, 1.0f + 2.0f * r.mover->Travelled() / 10.0f, 0.1f);
}

TEST(TrajectoryObjectMover, HomingEndsOnReachingTheTarget) {
    MoverRig r;
    auto* target = r.tw.world().CreateGameObject("Target");
    target->transform()->SetPosition({5, 0, 0});
    // Launched along z, so only homing can bring it to the target on the x axis.
    r.mover->Launch({0, 0, 0}, {0, 0, 10}, 10.0f, -1.0f);
    r.mover->HomingTarget = target->transform();
    r.tw.StepUntil([&] { return r.finished > 0; }, 300);
    EXPECT_EQ(r.finished, 1);
    EXPECT_LT(r.Flat(r.mover->transform()->position(), {5, 0, 0}), 0.3f);
}

TEST(TrajectoryObjectMover, BothCastsReportTheWallInTheWay) {
    for (const auto kind : {CollisionDetectionType::Linecast, CollisionDetectionType::Boxcast}) {
        MoverRig r;
        auto* wall = r.tw.world().CreateGameObject("Wall");
        wall->transform()->SetPosition({0, 0, 5});
        // Centred at z = 5 and 0.5 deep, the wall has its near face at 4.75, where the hit is
        // expected.
        wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.5f});
        r.mover->collisionDetectionType = kind;
        r.mover->raycastBoxSize = {0.2f, 0.2f, 0.2f};
        r.mover->Launch({0, 0, 0}, {0, 0, 10}, 10.0f, -1.0f);
        r.tw.StepUntil([&] { return r.hits > 0; }, 120);
        EXPECT_GE(r.hits, 1) << static_cast<int>(kind);
        EXPECT_NEAR(r.lastHit.z, 4.75f, 0.6f) << static_cast<int>(kind);
    }
}

}  // namespace
