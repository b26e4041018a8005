/*
 * Registers one getter as a Component whose only template field, collisionExecution, is a
 * reference to the collision block it depends on.
 */
#include "combat/damage/CombatDamageableCollisionGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamageableCollisionGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableCollisionGetter>(registry, "CombatDamageableCollisionGetter")
        .Component()
        .Ref("collisionExecution", &CombatDamageableCollisionGetter::collisionExecution);
}

}  // namespace CombatConstructionSystem
