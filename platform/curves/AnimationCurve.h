#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Json.h"

namespace Curves {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool operator==(const Keyframe&) const = default;
};

// What a curve does outside its key range. Once, Clamp and Default hold the end value.
enum class WrapMode : int32_t { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A keyframed float curve: cubic Hermite segments between keys, tangents as slopes per unit of time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 without keys; the single key's value with one key.
    float Evaluate(float time) const;

    // Index of the new key, or -1 when a key already sits at that time.
    int32_t AddKey(Keyframe key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(int32_t index);
    // Replaces the key and returns its index after re-sorting (-1 when the time is taken by another key).
    int32_t MoveKey(int32_t index, Keyframe key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int32_t length() const { return static_cast<int32_t>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    bool operator==(const AnimationCurve&) const = default;

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

// {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode": 1, "postWrapMode": 2},
// or the short form [[time, value], ...] of straight segments.
void from_json(const Engine::Json& j, AnimationCurve& curve);
void to_json(Engine::Json& j, const AnimationCurve& curve);

}  // namespace Curves
