#include <cmath>

#include "StreamFixture.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchOld.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/SynchMath.h"

using namespace MatchTesting;
using namespace Quillory::Match;

namespace {

struct StepCase {
    const char* name;
    float targetX;
    std::vector<std::pair<int, float>> xAfterFrames;  // (frame, expected x)
};

template <class Synch>
void RunStepCases(const std::vector<StepCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StreamRig<Synch> rig;
        rig.synch->Receive(rig.Packet({c.targetX, 0, 0}));
        int frame = 0;
        for (const auto& [f, x] : c.xAfterFrames) {
            while (frame < f) {
                rig.tw.Step();
                ++frame;
            }
            EXPECT_NEAR(rig.X(), x, 1e-4f) << "frame " << f;
        }
    }
}

TEST(PlayerMovementSynchAdaptive, ApproachesByAFixedShareAndJumpsPastTheThreshold) {
    RunStepCases<PlayerMovementSynchAdaptive>({
        {"4 units: 0.34 per frame until reached", 4.0f, {{1, 0.34f}, {11, 3.74f}, {12, 4.0f}, {13, 4.0f}}},
        {"6 units: jumped to", 6.0f, {{1, 6.0f}}},
        {"5 units exactly: approached", 5.0f, {{1, 0.425f}}},
    });
}

// A stream's frame steps its active synchroniser on that stream's entity only while it is the stream
// the synchroniser was initialised by; once another stream took it over, the step reads the other
// stream's entity, as a step the synchroniser runs itself does.
template <class Synch>
void ExpectTheStepReadsTheStreamThatInitialisedIt() {
    for (bool otherReady : {false, true}) {
        SCOPED_TRACE(otherReady ? "the other entity ready" : "the other entity not initialised");
        StreamRig<Synch> rig;  // its first stream's entity is ready
        FakeStreamedPlayer other;
        other.t = rig.go->transform();
        other.initialized = otherReady;
        rig.go->SetActive(false);
        rig.AddStream(MovementSynchType::Adaptive)->entity = &other;
        rig.go->SetActive(true);
        rig.synch->Receive(rig.Packet({0, 0, 0}));
        rig.tw.Step();
        rig.synch->Receive(rig.Packet({2, 0, 0}));  // near enough that no synchroniser jumps on receipt
        rig.tw.Step();
        EXPECT_EQ(rig.X() > 0.0f, otherReady);
    }
}

TEST(PlayerMovementSynch, AStreamStepsItsSynchroniserOnTheStreamThatInitialisedIt) {
    {
        SCOPED_TRACE("Adaptive");
        ExpectTheStepReadsTheStreamThatInitialisedIt<PlayerMovementSynchAdaptive>();
    }
    {
        SCOPED_TRACE("Old");
        ExpectTheStepReadsTheStreamThatInitialisedIt<PlayerMovementSynchOld>();
    }
    {
        SCOPED_TRACE("Prediction2");
        ExpectTheStepReadsTheStreamThatInitialisedIt<PlayerMovementSynchPrediction2>();
    }
}

TEST(PlayerMovementSynchAdaptive, PredictsFromThePacketAgeAndAppliesTheFlags) {
    StreamRig<PlayerMovementSynchAdaptive> rig;
    rig.tw.Step(12);  // the server clock has run 0.2 s
    auto p = rig.Packet({1, 0, 0}, 0.1, {1, 0, 0});
    p.isProtected = true;
    p.moving = true;
    p.shooting = true;
    rig.synch->Receive(p);
    EXPECT_NEAR(rig.synch->TargetPosition().x, 1.25f, 1e-3f);
    EXPECT_TRUE(rig.entity.immortal);
    EXPECT_TRUE(rig.entity.moving);
    EXPECT_FALSE(rig.entity.shooting);  // left to the entity
    EXPECT_EQ(rig.entity.targetSets, 1);
    EXPECT_EQ(rig.entity.target, nullptr);  // an empty id clears the target
}

// While dead the copy stays; the first frame after revival does not move either.
template <class Synch>
std::vector<float> DeathAndRevival() {
    StreamRig<Synch> rig;
    auto dead = rig.Packet({2, 0, 0});
    dead.dead = true;
    rig.synch->Receive(dead);
    rig.tw.Step(3);
    std::vector<float> xs{rig.X()};
    rig.synch->Receive(rig.Packet({2, 0, 0}));
    rig.tw.Step();
    xs.push_back(rig.X());
    rig.tw.Step();
    xs.push_back(rig.X());
    return xs;
}

TEST(PlayerMovementSynchAdaptive, DeadCopiesDoNotMoveAndRevivalSkipsOneFrame) {
    const auto xs = DeathAndRevival<PlayerMovementSynchAdaptive>();
    EXPECT_EQ(xs[0], 0.0f);
    EXPECT_EQ(xs[1], 0.0f);
    EXPECT_GT(xs[2], 0.0f);
}

TEST(PlayerMovementSynchOld, StepsByTheStreamRateAndJumpsAfterRevival) {
    RunStepCases<PlayerMovementSynchOld>({
        {"4 units: a twentieth per frame", 4.0f, {{1, 0.2f}, {20, 4.0f}}},
        {"6 units: jumped to", 6.0f, {{1, 6.0f}}},
    });
    const auto xs = DeathAndRevival<PlayerMovementSynchOld>();
    EXPECT_EQ(xs[0], 0.0f);
    EXPECT_EQ(xs[1], 2.0f);  // the skip flag makes it jump
}

TEST(PlayerMovementSynchOld, AppliesShooting) {
    StreamRig<PlayerMovementSynchOld> rig;
    auto p = rig.Packet({0, 0, 0});
    p.shooting = true;
    rig.synch->Receive(p);
    EXPECT_TRUE(rig.entity.shooting);
}

// A packet's turn is stepped by a share of the angle between the rotation the copy had when it
// arrived and the packet's: the steps stay the same size while the copy turns, and a copy turned
// by something else meanwhile still steps by the angle measured at arrival.
template <class Synch>
std::vector<float> YawAfterFrames(float turnedBeforeFirstFrame) {
    StreamRig<Synch> rig;
    rig.synch->Receive(rig.Packet({0, 0, 0}));  // the first packet places Prediction1 at once
    rig.tw.Step(2);
    auto p = rig.Packet({0, 0, 0});
    p.yaw = 90.0f;
    rig.synch->Receive(p);
    if (turnedBeforeFirstFrame != 0.0f) rig.go->transform()->SetRotation(SynchMath::Yaw(turnedBeforeFirstFrame));
    std::vector<float> yaws;
    for (int frame = 0; frame < 3; ++frame) {
        rig.tw.Step();
        yaws.push_back(rig.go->transform()->eulerAngles().y);
    }
    return yaws;
}

TEST(PlayerMovementSynch, TurnsByStepsOfTheAngleMeasuredWhenThePacketArrived) {
    struct Case {
        const char* name;
        std::vector<float> (*run)(float);
        float step;  // degrees per frame for a 90 degree turn at 60 frames a second
    };
    for (const Case& c : std::vector<Case>{{"Adaptive", &YawAfterFrames<PlayerMovementSynchAdaptive>, 9.0f},
                                           {"Old", &YawAfterFrames<PlayerMovementSynchOld>, 4.5f},  // by the stream rate of 20,
                                           {"Prediction1", &YawAfterFrames<PlayerMovementSynchPrediction1>, 9.0f},
                                           {"Prediction2", &YawAfterFrames<PlayerMovementSynchPrediction2>, 9.0f}}) {
        SCOPED_TRACE(c.name);
        const auto fromRest = c.run(0.0f);
        for (size_t i = 0; i < fromRest.size(); ++i) EXPECT_NEAR(fromRest[i], c.step * float(i + 1), 1e-2f) << i;
        // Turned to 60 degrees before the first frame: still steps of the 90 degrees measured at arrival.
        const auto turned = c.run(60.0f);
        for (size_t i = 0; i < turned.size(); ++i) {
            EXPECT_NEAR(turned[i], std::min(90.0f, 60.0f + c.step * float(i + 1)), 1e-2f) << i;
        }
    }
}

TEST(PlayerMovementSynchPrediction1, MeasuresSpeedBetweenPacketsAndSkipsAZeroGap) {
    struct Case {
        const char* name;
        double gap;          // seconds between the two packets' send times
        float secondX;       // position of the second packet
        float wantSpeed;
        float wantTargetX;
        float wantPlacedX;   // where the copy stands after the second packet
    };
    for (const Case& c : std::vector<Case>{{"2 units in 0.5 s", 0.5, 2.0f, 4.0f, 4.0f, 0.0f},
                                           {"same send time: speed kept", 0.0, 2.0f, 0.0f, 2.0f, 0.0f},
                                           {"beyond the threshold: placed", 0.5, 8.0f, 16.0f, 16.0f, 8.0f}}) {
        SCOPED_TRACE(c.name);
        StreamRig<PlayerMovementSynchPrediction1> rig;
        rig.tw.Step(60);
        auto first = rig.Packet({0, 0, 0}, c.gap);
        rig.synch->Receive(first);  // the first packet places the copy
        EXPECT_EQ(rig.X(), 0.0f);
        auto second = rig.Packet({c.secondX, 0, 0}, 0.0, {1, 0, 0});
        second.timestamp = first.timestamp + c.gap;
        rig.synch->Receive(second);
        if (c.gap == 0.0) {
            // The first packet measured a speed from the start; a zero gap keeps it, finite.
            EXPECT_TRUE(std::isfinite(rig.synch->Speed()));
            continue;
        }
        EXPECT_NEAR(rig.synch->Speed(), c.wantSpeed, 1e-4f);
        EXPECT_NEAR(rig.synch->TargetPosition().x, c.wantTargetX, 1e-4f);
        EXPECT_NEAR(rig.X(), c.wantPlacedX, 1e-4f);
    }
}

TEST(PlayerMovementSynchPrediction1, MovesAtTheMeasuredSpeed) {
    StreamRig<PlayerMovementSynchPrediction1> rig;
    rig.tw.Step(60);
    auto first = rig.Packet({0, 0, 0}, 0.5);
    rig.synch->Receive(first);
    auto second = rig.Packet({2, 0, 0}, 0.0, {1, 0, 0});
    second.timestamp = first.timestamp + 0.5;
    rig.synch->Receive(second);
    rig.tw.Step();
    EXPECT_NEAR(rig.X(), 4.0f / 60.0f, 1e-4f);
}

TEST(PlayerMovementSynchPrediction2, CorrectsForLagAndPredictsOnlyWithAPositiveGap) {
    struct Case {
        const char* name;
        double gap;
        float wantPredictedX;
    };
    // The second packet is 0.1 s old: lag-corrected 2 + 0.1 x 2.5; the first one's was the origin,
    // so the measured distance is 2.
    for (const Case& c : std::vector<Case>{{"0.5 s gap", 0.5, 2.25f + 0.5f * (2.0f / 0.5f)},
                                           {"zero gap: no prediction", 0.0, 2.25f}}) {
        SCOPED_TRACE(c.name);
        StreamRig<PlayerMovementSynchPrediction2> rig;
        rig.tw.Step(60);
        rig.synch->Receive(rig.Packet({0, 0, 0}, 0.1 + c.gap));
        rig.synch->Receive(rig.Packet({2, 0, 0}, 0.1, {1, 0, 0}));
        EXPECT_NEAR(rig.synch->TargetPosition().x, 2.25f, 1e-3f);
        EXPECT_NEAR(rig.synch->PredictedPosition().x, c.wantPredictedX, 1e-3f);
    }
}

// Send times a rounding error apart measure no speed: the distance over them would be near infinite.
TEST(PlayerMovementSynchPrediction, PacketsSentNearlyTogetherMeasureNoSpeed) {
    {
        StreamRig<PlayerMovementSynchPrediction1> rig;
        rig.tw.Step(60);
        auto first = rig.Packet({0, 0, 0}, 0.5);
        rig.synch->Receive(first);
        auto second = rig.Packet({2, 0, 0}, 0.0, {1, 0, 0});
        second.timestamp = first.timestamp + 0.5;
        rig.synch->Receive(second);
        auto third = rig.Packet({4, 0, 0}, 0.0, {1, 0, 0});
        third.timestamp = second.timestamp + 1e-12;
        rig.synch->Receive(third);
        EXPECT_NEAR(rig.synch->Speed(), 4.0f, 1e-4f);  // the last measured speed is kept
        EXPECT_NEAR(rig.synch->TargetPosition().x, 6.0f, 1e-4f);
        rig.tw.Step();
        EXPECT_TRUE(std::isfinite(rig.X()));
    }
    {
        StreamRig<PlayerMovementSynchPrediction2> rig;
        rig.tw.Step(60);
        auto first = rig.Packet({0, 0, 0}, 0.1);
        rig.synch->Receive(first);
        auto second = rig.Packet({2, 0, 0}, 0.1, {1, 0, 0});
        second.timestamp = first.timestamp + 1e-12;
        rig.synch->Receive(second);
        EXPECT_NEAR(rig.synch->PredictedPosition().x, 2.25f, 1e-3f);  // lag-corrected only
        rig.tw.Step();
        EXPECT_TRUE(std::isfinite(rig.X()));
    }
}

TEST(PlayerMovementSynchZTLike, RingKeepsTheNewestFirst) {
    StreamRig<PlayerMovementSynchZTLike> rig;
    for (int i = 1; i <= 6; ++i) rig.synch->PushSnapshot({float(i), 0, 0}, 0.0f, i);
    const auto& ring = rig.synch->Ring();
    for (size_t k = 0; k < ring.size(); ++k) EXPECT_EQ(ring[k].timestamp, 6.0 - double(k));
}

TEST(PlayerMovementSynchZTLike, WindowMinimumTracksTheLowestOverAWindow) {
    StreamRig<PlayerMovementSynchZTLike> rig;
    auto& z = *rig.synch;
    EXPECT_EQ(z.WindowMinimum(5.0), 5.0);
    EXPECT_EQ(z.WindowMinimum(3.0), 3.0);  // a new low is taken at once
    for (int i = 0; i < 100; ++i) EXPECT_EQ(z.WindowMinimum(4.0 + i), 3.0);
    EXPECT_EQ(z.WindowMinimum(9.0), 4.0);  // a full window hands over its own minimum
    EXPECT_EQ(z.WindowMinimum(8.0), 4.0);
}

TEST(PlayerMovementSynchZTLike, FirstPacketFillsTheRingALongGapJumpsAndInactiveResets) {
    StreamRig<PlayerMovementSynchZTLike> rig;
    rig.tw.Step(200);
    rig.synch->Receive(rig.Packet({1, 0, 0}));
    EXPECT_EQ(rig.X(), 0.0f);
    EXPECT_FALSE(rig.synch->ResetPending());
    rig.synch->Receive(rig.Packet({3, 0, 0}));  // more than 2 s after playback time -1
    EXPECT_EQ(rig.X(), 3.0f);
    EXPECT_EQ(rig.synch->PlaybackTime(), rig.synch->Ring()[0].timestamp);

    StreamRig<PlayerMovementSynchZTLike> passive(MovementSynchType::ZTLike);
    passive.synch->Receive(passive.Packet({1, 0, 0}));
    EXPECT_TRUE(passive.synch->ResetPending());
    EXPECT_EQ(passive.synch->Ring()[0].timestamp, 0.0);
}

TEST(PlayerMovementSynchZTLike, PlaysBackTowardsTheNextSnapshotAndMarksMoving) {
    StreamRig<PlayerMovementSynchZTLike> rig;
    rig.tw.Step(200);
    const double t0 = rig.Now();
    auto at = [&](float x, double t) {
        auto p = rig.Packet({x, 0, 0});
        p.timestamp = t;
        rig.synch->Receive(p);
    };
    at(0, t0 - 0.1);
    at(0, t0);         // jumps: playback = t0
    at(1, t0 + 0.1);   // the next snapshot, 0.1 s ahead of playback
    rig.tw.Step();     // playback advances by a frame and a catch-up share
    EXPECT_GT(rig.X(), 0.0f);
    EXPECT_LT(rig.X(), 1.0f);
    EXPECT_TRUE(rig.entity.moving);
    EXPECT_EQ(rig.synch->TargetPosition(), glm::vec3(1, 0, 0));
}

}  // namespace
