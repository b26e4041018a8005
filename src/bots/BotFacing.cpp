/*
 * Yaw and angle helpers in degrees, with yaw 0 along +z and 90 along +x.
 */
#include "bots/BotFacing.h"

#include <algorithm>
#include <cmath>

namespace BotAI {

float BotFacing::LerpAngle(float a, float b, float t) {
    // From 350 to 10, -340 becomes 20, so half way is 360; the result isn't wrapped.
    float delta = std::fmod(b - a, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * std::clamp(t, 0.0f, 1.0f);
}

glm::vec3 BotFacing::LookEuler(glm::vec3 direction) {
    float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    if (yaw < 0.0f) yaw += 360.0f;
    // Adding 360 to a tiny negative yaw can round to 360 itself.
    return {0.0f, yaw >= 360.0f ? 0.0f : yaw, 0.0f};
}

float BotFacing::FlatAngle(glm::vec3 a, glm::vec3 b) {
    a.y = b.y = 0.0f;
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    // Rounding can push the cosine past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

float BotFacing::BodyYaw(const glm::quat& rotation) { return LookEuler(rotation * glm::vec3(0, 0, 1)).y; }

}  // namespace BotAI
