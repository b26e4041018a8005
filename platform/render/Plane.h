#pragma once
#include <glm/glm.hpp>

namespace Render {

// Points p with dot(normal, p) + distance == 0; the normal side is positive.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(glm::vec3 n, float d) : normal(n), distance(d) {}
    Plane(glm::vec3 n, glm::vec3 point) : normal(glm::normalize(n)), distance(-glm::dot(glm::normalize(n), point)) {}
    float GetDistanceToPoint(glm::vec3 p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(glm::vec3 p) const { return GetDistanceToPoint(p) > 0.0f; }
};

}  // namespace Render
