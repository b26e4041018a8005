/*
 * Registers the hit point getter as a component and binds its reference to the collision check it
 * reads from.
 */
#include "combat/damage/CombatCastCollisionHitPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCastCollisionHitPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCastCollisionHitPointGetter>(registry, "CombatCastCollisionHitPointGetter")
        .Component()
        .Ref("collisionExecution", &CombatCastCollisionHitPointGetter::collisionExecution);
}

}  // namespace CombatConstructionSystem
