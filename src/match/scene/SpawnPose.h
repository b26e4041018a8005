#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillory::Match {

// Where and how a player is placed.
struct SpawnPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

}  // namespace Quillory::Match
