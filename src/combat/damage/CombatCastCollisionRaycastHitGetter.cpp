/*
 * Registers the raycast hit getter as a component and binds its reference to the collision check
 * whose last hit it returns.
 */
#include "combat/damage/CombatCastCollisionRaycastHitGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCastCollisionRaycastHitGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCastCollisionRaycastHitGetter>(registry, "CombatCastCollisionRaycastHitGetter")
        .Component()
        .Ref("collisionExecution", &CombatCastCollisionRaycastHitGetter::collisionExecution);
}

}  // namespace CombatConstructionSystem
