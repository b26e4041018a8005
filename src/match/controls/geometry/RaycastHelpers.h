#pragma once
#include <glm/vec2.hpp>

namespace Geometry {

class RaycastHelpers {
public:
    // Where the ray o + t·d (t >= 0) meets the segment a..b; false (point untouched) when it
    // misses or runs parallel to it.
    static bool TryRaycastSegment(glm::vec2 o, glm::vec2 d, glm::vec2 a, glm::vec2 b, glm::vec2& point);
};

}  // namespace Geometry
