#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/World.h"

namespace CombatConstructionSystem {

// Steering arithmetic shared by the movers, and the world's aspect stretch of screen depth.
class CombatMoverMath {
public:
    struct Statics {
        // Set by the match world; 1 leaves vectors unchanged.
        float worldAspectFactor = 1;
    };
    static glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
    static glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep);
    // The look rotation with the given up; `fallback` for a zero direction.
    static glm::quat LookRotation(glm::vec3 direction, glm::vec3 up, glm::quat fallback);
    static float FlatDistance(glm::vec3 a, glm::vec3 b);
    // Ground-plane part stretched by |normalised z × (factor − 1)| + 1, height dropped.
    static glm::vec3 ScaleForWorldAspect(glm::vec3 v);
    static float& WorldAspectFactor() { return Engine::World::Current().Statics<CombatMoverMath>().worldAspectFactor; }
};

}  // namespace CombatConstructionSystem
