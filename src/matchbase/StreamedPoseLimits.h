#pragma once
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillory::Match {

// What a stream may carry as a pose (player, combat entity or mob): no coordinate, displacement or
// yaw of a real match comes near the bound, so a payload beyond it, or not finite, is refused.
struct StreamedPoseLimits {
    static constexpr float kMaxCoordinate = 1e6f;
    // A sender's rotation is a unit quaternion sent as is: one far from unit length (or zero, which
    // turns nothing and normalises to NaN) is no rotation.
    static constexpr float kMinRotationLength = 0.5f;
    static constexpr float kMaxRotationLength = 2.0f;
    static bool InRange(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }
    static bool InRange(glm::vec3 v) { return InRange(v.x) && InRange(v.y) && InRange(v.z); }
    static bool InRange(glm::quat q) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) return false;
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return length >= kMinRotationLength && length <= kMaxRotationLength;
    }
};

}  // namespace Quillory::Match
