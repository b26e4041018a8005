#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillory::RenderingMath {

// The rotation whose forward is `direction` and whose up leans to `up`; identity for no direction.
inline glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = {0, 1, 0}) {
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 u = glm::length(up) < 1e-6f ? glm::vec3(0, 1, 0) : glm::normalize(up);
    if (std::abs(glm::dot(f, u)) > 0.9999f) u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 r = glm::normalize(glm::cross(u, f));
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

}  // namespace Quillory::RenderingMath
