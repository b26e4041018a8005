#pragma once
#include <cmath>

#include <glm/glm.hpp>

namespace Quillory::Match {

// What a stream may carry as a pose (player or combat entity): no coordinate, displacement or yaw of
// a real match comes near the bound, so a payload beyond it, or not finite, is refused.
struct StreamedPoseLimits {
    static constexpr float kMaxCoordinate = 1e6f;
    static bool InRange(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }
    static bool InRange(glm::vec3 v) { return InRange(v.x) && InRange(v.y) && InRange(v.z); }
};

}  // namespace Quillory::Match
