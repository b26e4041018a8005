/*
 * Registers the beam hit getter as a component whose one bound field is the reference to the
 * execution it asks for the hit.
 */
#include "combat/damage/CombatDrawRayCastDamageableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDrawRayCastDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDrawRayCastDamageableGetter>(registry, "CombatDrawRayCastDamageableGetter")
        .Component()
        .Ref("combatDrawRayCastHitExecution",
             &CombatDrawRayCastDamageableGetter::combatDrawRayCastHitExecution);
}

}  // namespace CombatConstructionSystem
