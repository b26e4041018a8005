#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/CombatComponent.h"
#include "combat/CombatEventExecution.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

// Finds what an attack touches between a given pose and the node's current pose.
class CombatCollisionDetection : public CombatComponent {
public:
    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        f.Component();
        f.Event("collisionEventExecution", &CombatCollisionDetection::collisionEventExecution);
        return f;
    }
    CombatEventExecution collisionEventExecution{"Collision"};
    virtual void Detect(glm::vec3 fromPosition, glm::quat fromRotation) = 0;
    virtual void Prepare() {}
};

}  // namespace CombatConstructionSystem
