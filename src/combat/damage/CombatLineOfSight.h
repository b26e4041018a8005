#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace CombatConstructionSystem {

class IDamageable;

// The line-of-sight ray of the damageable lists: from the candidate, at the start point's height
// clamped to [0.15, 10], toward the start point.
class CombatLineOfSight {
public:
    // True when nothing but the candidate itself stands in the way.
    static bool Clear(IDamageable& candidate, glm::vec3 start, int32_t layerMask);
};

}  // namespace CombatConstructionSystem
