#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/CombatComponent.h"
#include "combat/CombatEventExecution.h"

namespace CombatConstructionSystem {

// Finds what an attack touches between a given pose and the node's current pose.
class CombatCollisionDetection : public CombatComponent {
public:
    CombatEventExecution collisionEventExecution{"Collision"};
    virtual void Detect(glm::vec3 fromPosition, glm::quat fromRotation) = 0;
    virtual void Prepare() {}
};

}  // namespace CombatConstructionSystem
