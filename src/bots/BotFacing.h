#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace BotAI {

// The yaw arithmetic of the bots' frame loops.
class BotFacing {
  public:
    // From a towards b by the share t (clamped), the short way round; degrees.
    static float LerpAngle(float a, float b, float t);
    // The Euler angles looking along a direction: yaw about the vertical axis in [0, 360).
    static glm::vec3 LookEuler(glm::vec3 direction);
    // The body's current yaw, as the engine's Euler angles give it.
    static float BodyYaw(const glm::quat& rotation);
    // The unsigned angle between two directions on the ground plane, degrees; 0 when either is nil.
    static float FlatAngle(glm::vec3 a, glm::vec3 b);
};

}  // namespace BotAI
