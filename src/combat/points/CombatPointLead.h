#pragma once
#include <glm/glm.hpp>

namespace CombatConstructionSystem {

class IDamageable;

// The aim lead of a target: its last frame's displacement per second times the multiplier; zero
// without a positive multiplier, a target, or a player entity as target.
class CombatPointLead {
public:
    static glm::vec3 Of(IDamageable* target, float predictionMultiplier);
};

}  // namespace CombatConstructionSystem
