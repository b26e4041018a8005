#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillory::Match {

// Step helpers of the movement synchronisers (degrees for angles).
struct SynchMath {
    // Packets sent closer together than this measure no speed: a distance over a rounding error
    // of the clock would send the copy off to infinity.
    static constexpr double kMinSpeedInterval = 1e-3;

    static glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep);
    static glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
    static float Angle(glm::quat a, glm::quat b);
    static glm::quat Yaw(float degrees);
};

}  // namespace Quillory::Match
