/*
 * Checks how an animation curve is evaluated, edited and read from JSON. Evaluation first brings
 * the time into the range of the keys by the wrap mode, then interpolates between the two
 * neighbours using their tangents. Edits keep the keys in time order and report the resulting
 * index, or -1 when the time is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/curves/AnimationCurve.h"

using Curves::AnimationCurve;
using Curves::Keyframe;
using Curves::WrapMode;

namespace {
// Rises from 0 to 1 at t=0.5 and falls back to 0 at t=1, flat at the apex.
AnimationCurve Hill() {
    // The fields are time, value, incoming and outgoing tangent. At t=0.25, halfway along the
    // first segment, the slope of 4 over 0.5 s adds 0.125 * 2 to the midpoint 0.5, giving 0.75.
    return AnimationCurve({Keyframe{0, 0, 0, 4}, Keyframe{0.5f, 1, 0, 0}, Keyframe{1, 0, -4, 0}});
}
}  // namespace

TEST(AnimationCurve, EvaluatesBetweenKeysOnKeysAndOutsideTheRange) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t;
        float expected;
    };
    // Runs from value 2 at time 0 to value 6 at time 2, so it gains 2 per second.
    const AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
    AnimationCurve loop = line;
    // Time 2.5 wraps to 0.5 and gives 3, and -0.5 wraps to 1.5 and gives 5. Ping-pong runs
    // backwards on the second pass, so 2.5 reads as 1.5.
    loop.postWrapMode = WrapMode::Loop;
    loop.preWrapMode = WrapMode::Loop;
    AnimationCurve pingPong = line;
    pingPong.postWrapMode = WrapMode::PingPong;
    // An infinite tangent holds the left value until the next key, with no blending.
    AnimationCurve step({Keyframe{0, 1, 0, std::numeric_limits<float>::infinity()}, Keyframe{1, 5, 0, 0}});
    // Each case holds its own copy of a curve, so wrap modes must be set before this table is
    // built.
    const Case cases[] = {
        {"empty", AnimationCurve(), 0.3f, 0.0f},
        {"single key everywhere", AnimationCurve({Keyframe{1, 7, 0, 0}}), -5.0f, 7.0f},
        {"line at a key", line, 2.0f, 6.0f},
        {"line between keys", line, 0.5f, 3.0f},
        {"line past the last key holds", line, 2.4f, 6.0f},
        {"line before the first key holds", line, -1.0f, 2.0f},
        {"loop past the end", loop, 2.5f, 3.0f},
        {"loop two lengths on", loop, 4.5f, 3.0f},
        {"loop before the start", loop, -0.5f, 5.0f},
        {"ping-pong comes back", pingPong, 2.5f, 5.0f},
        {"ping-pong second pass forward", pingPong, 4.5f, 3.0f},
        {"hill apex", Hill(), 0.5f, 1.0f},
        {"hill quarter (Hermite)", Hill(), 0.25f, 0.75f},
        {"hill past the end (last value)", Hill(), 1.05f, 0.0f},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.5f, 5.0f},
        {"ease in-out early is below linear", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        {"infinite tangent steps", step, 0.99f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStaySortedAndTimesUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    // The earlier time goes in front, which moves the key at time 1 to index 1.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 3.0f), -1);  // time taken
    EXPECT_EQ(c.keys()[1].value, 10.0f);
    // The index can change on a move: time 2 now sorts after the key at 1, so the moved key ends
    // at 1.
    EXPECT_EQ(c.MoveKey(0, Keyframe{2.0f, 4.0f, 0, 0}), 1);
    EXPECT_EQ(c.keys()[0].time, 1.0f);
    EXPECT_EQ(c.MoveKey(0, Keyframe{2.0f, 0, 0, 0}), -1);
    c.RemoveKey(5);  // out of range: nothing
    // Still two keys, so the refused move did not drop the one it was given.
    EXPECT_EQ(c.length(), 2);
}

TEST(AnimationCurve, ReadsBothJsonFormsAndRoundTrips) {
    auto shortForm = Engine::Json::parse("[[1, 4], [0, 0], [2, 4]]").get<AnimationCurve>();
    // The pairs are time and value and may come unsorted. Time 0.5 lies halfway between the values
    // 0 and 4.
    EXPECT_FLOAT_EQ(shortForm.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(shortForm.Evaluate(1.5f), 4.0f);
    auto full = Engine::Json::parse(
                    R"({"keys":[{"time":0,"value":0,"outTangent":1},{"time":1,"value":1,"inTangent":1}],"postWrapMode":2})")
                    .get<AnimationCurve>();
    EXPECT_EQ(full.postWrapMode, WrapMode::Loop);
    // Looping brings 1.25 back to 0.25 on a line of slope 1.
    EXPECT_FLOAT_EQ(full.Evaluate(1.25f), 0.25f);
    EXPECT_EQ(Engine::Json(full).get<AnimationCurve>(), full);
    EXPECT_THROW(Engine::Json::parse("\"curve\"").get<AnimationCurve>(), std::exception);
}
