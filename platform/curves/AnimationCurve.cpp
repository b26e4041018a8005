/*
 * Evaluates keyframed curves, edits their keys and converts them to and from JSON. Construction
 * and insertion sort the keys by time, and the binary search in Evaluate depends on that order. A
 * time outside the keys is first wrapped into their range or answered with an end value; then the
 * segment around it is interpolated from its two keys.
 */
#include "platform/curves/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Curves {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so the curve becomes a single key with
    // valueStart.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    // Zero tangents at both ends make the curve start and stop flat, passing the mean of the two
    // values halfway.
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

void AnimationCurve::Sort() {
    // Stable, so keys with equal times keep their given order, and Evaluate at exactly that time
    // returns the last one's value.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

namespace {
// Maps t outside [start, end] back into it for the repeating modes; false for the holding ones.
bool Wrap(WrapMode mode, float start, float end, float& t) {
    const float len = end - start;
    if (len <= 0.0f) return false;
    if (mode == WrapMode::Loop) {
        // fmod keeps the sign of its first argument, so times before the start need the shift:
        // with a range of 0 to 4, -1 gives -1 and then 3.
        float m = std::fmod(t - start, len);
        if (m < 0.0f) m += len;
        t = start + m;
        return true;
    }
    if (mode == WrapMode::PingPong) {
        // One cycle runs forth and back, twice the length. With a range of 0 to 4, time 5 folds to
        // 8 - 5 = 3, and -1 to 1.
        float m = std::fmod(std::fabs(t - start), 2.0f * len);
        t = start + (m <= len ? m : 2.0f * len - m);
        return true;
    }
    return false;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with every key time, so it is answered before the search.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // When Wrap returns true it has changed `time` in place, and the search below uses the wrapped
    // time.
    if (time < first.time && !Wrap(preWrapMode, first.time, last.time, time)) return first.value;
    if (time > last.time && !Wrap(postWrapMode, first.time, last.time, time)) return last.value;

    // Finds the first key strictly later than `time`; the key before it starts the segment. At the
    // last key's own time there is none, hence the check for end.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (hi == keys_.end()) return last.value;
    if (hi == keys_.begin()) return first.value;
    const Keyframe& k0 = *(hi - 1);
    const Keyframe& k1 = *hi;
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // An infinite tangent makes the segment a step that holds the left value.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, so they are scaled by the
    // segment's duration. Keys (0, 0) and (2, 4) with slope 2 give m0 = m1 = 4, and time 1
    // evaluates to 2.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * k1.value +
           (s3 - s2) * m1;
}

int32_t AnimationCurve::AddKey(Keyframe key) {
    for (const auto& k : keys_) {
        if (k.time == key.time) return -1;
    }
    keys_.push_back(key);
    Sort();
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].time == key.time) return static_cast<int32_t>(i);
    }
    return -1;
}

void AnimationCurve::RemoveKey(int32_t index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

int32_t AnimationCurve::MoveKey(int32_t index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    // Checked before the erase, so a refused move leaves the curve unchanged.
    for (int32_t i = 0; i < length(); ++i) {
        if (i != index && keys_[i].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void from_json(const Engine::Json& j, AnimationCurve& curve) {
    std::vector<Keyframe> keys;
    if (j.is_array()) {
        // Straight segments: each key's tangents are the slopes to its neighbours.
        for (const auto& p : j) keys.push_back(Keyframe{p.at(0).get<float>(), p.at(1).get<float>(), 0.0f, 0.0f});
        std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        // The first inTangent and the last outTangent stay 0. [[0,0],[1,2],[3,2]] has slopes 2 and
        // 0, so the middle key arrives with 2 and leaves with 0.
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            const float dt = keys[i + 1].time - keys[i].time;
            const float slope = dt > 0.0f ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
            keys[i].outTangent = slope;
            keys[i + 1].inTangent = slope;
        }
        curve = AnimationCurve(std::move(keys));
        return;
    }
    if (!j.is_object()) throw std::invalid_argument("a curve is an object or an array of [time, value] pairs");
    for (const auto& k : j.value("keys", Engine::Json::array())) {
        keys.push_back(Keyframe{k.at("time").get<float>(), k.at("value").get<float>(), k.value("inTangent", 0.0f),
                                k.value("outTangent", 0.0f)});
    }
    curve = AnimationCurve(std::move(keys));
    // Set after the assignment above, which replaces the whole curve, modes included. A missing
    // mode reads as 1 (Clamp), and a number other than Loop or PingPong holds the end value.
    curve.preWrapMode = static_cast<WrapMode>(j.value("preWrapMode", 1));
    curve.postWrapMode = static_cast<WrapMode>(j.value("postWrapMode", 1));
}

void to_json(Engine::Json& j, const AnimationCurve& curve) {
    Engine::Json keys = Engine::Json::array();
    for (const auto& k : curve.keys()) {
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    }
    j = {{"keys", std::move(keys)},
         {"preWrapMode", static_cast<int32_t>(curve.preWrapMode)},
         {"postWrapMode", static_cast<int32_t>(curve.postWrapMode)}};
}

}  // namespace Curves
