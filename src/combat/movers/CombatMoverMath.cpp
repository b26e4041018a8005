/*
 * Offers stateless steering helpers for rotation, stepping and distance; only the aspect scaling
 * reads shared state, the factor kept in the current world.
 */
#include "combat/movers/CombatMoverMath.h"

#include <algorithm>
#include <cmath>

namespace CombatConstructionSystem {

glm::quat CombatMoverMath::RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the absolute value measures the
    // shorter angle.
    float d = glm::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    float angle = glm::degrees(2.0f * std::acos(d));
    if (angle <= 1e-4f || maxDegrees >= angle) return to;
    // For rotations 90 degrees apart and a limit of 30, this goes a third of the way. A negative
    // limit counts as 0.
    return glm::slerp(from, to, std::max(0.0f, maxDegrees) / angle);
}

glm::vec3 CombatMoverMath::MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    glm::vec3 d = to - from;
    float len = glm::length(d);
    // Landing exactly on the goal avoids overshoot, and the zero test avoids dividing by zero.
    if (len <= maxStep || len == 0) return to;
    return from + d / len * maxStep;
}

glm::quat CombatMoverMath::LookRotation(glm::vec3 direction, glm::vec3 up, glm::quat fallback) {
    if (glm::length(direction) < 1e-6f) return fallback;
    glm::vec3 f = glm::normalize(direction);
    glm::vec3 u = glm::length(up) < 1e-6f ? glm::vec3(0, 1, 0) : glm::normalize(up);
    // An up vector nearly parallel to the direction would make the cross product vanish, so
    // another axis stands in: y normally, z when looking steeply up or down.
    if (std::abs(glm::dot(f, u)) > 0.9999f) u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    glm::vec3 r = glm::normalize(glm::cross(u, f));
    glm::vec3 nu = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, nu, f));
}

float CombatMoverMath::FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

glm::vec3 CombatMoverMath::ScaleForWorldAspect(glm::vec3 v) {
    if (v == glm::vec3(0)) return v;
    float factor = WorldAspectFactor();
    // A factor of 1 returns before the height is dropped, so y survives in this case.
    if (factor == 1) return v;
    float z = glm::normalize(v).z;
    // For (3, 0, 4) and a factor of 1.5, z normalises to 0.8 and k is 1.4, giving (4.2, 0, 5.6).
    float k = std::abs(z * (factor - 1)) + 1;
    return glm::vec3(v.x * k, 0, v.z * k);
}

}  // namespace CombatConstructionSystem
