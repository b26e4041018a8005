#include "match/controls/geometry/RaycastHelpers.h"

#include <cmath>

namespace Geometry {

bool RaycastHelpers::TryRaycastSegment(glm::vec2 o, glm::vec2 d, glm::vec2 a, glm::vec2 b, glm::vec2& point) {
    const glm::vec2 e = o - a;
    const glm::vec2 f = b - a;
    const glm::vec2 g{-d.y, d.x};
    const float q = f.x * g.x + f.y * g.y;
    const float t = (e.y * f.x - e.x * f.y) / q;
    const float u = (e.x * g.x + e.y * g.y) / q;
    // A parallel ray divides by zero: t or u is then infinite or NaN.
    if (!std::isfinite(t) || !std::isfinite(u) || t < 0.0f || u < 0.0f || u > 1.0f) return false;
    point = o + t * d;
    return true;
}

}  // namespace Geometry
