#pragma once
#include <glm/glm.hpp>

namespace Core {

// Whether a point stands over a box collider: x and z within its world bounds, ends included;
// height ignored. Any collider whose bounds() gives min and max corners will do, so this layer
// needs no physics.
class BoxColliderExtension {
public:
    template <class Collider>
    static bool PositionInBounds(const Collider* collider, glm::vec3 point) {
        if (!collider) return false;
        const auto b = collider->bounds();
        const glm::vec3 lo = b.min;
        const glm::vec3 hi = b.max;
        return point.x >= lo.x && point.x <= hi.x && point.z >= lo.z && point.z <= hi.z;
    }
};

}  // namespace Core
