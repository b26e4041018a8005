/*
 * Gives stepwise movement and rotation helpers that stop at the target instead of passing it.
 */
#include "match/player/network/SynchMath.h"

#include <algorithm>
#include <cmath>

namespace Quillory::Match {

glm::vec3 SynchMath::MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len == 0.0f) return to;
    return from + d / len * maxStep;
}

float SynchMath::Angle(glm::quat a, glm::quat b) {
    // A quaternion and its negation are the same rotation, hence fabs; the cap keeps acos in its
    // domain.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : glm::degrees(2.0f * std::acos(dot));
}

glm::quat SynchMath::RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // 90 degrees apart with a limit of 30 gives a third of the way.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::quat SynchMath::Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

}  // namespace Quillory::Match
