/*
 * Registers the saver as an execution rather than a component, with the point getter and the
 * damageable getter it can take its pose from.
 */
#include "combat/points/CombatTransformPointSaverExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointSaverExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointSaverExecution>(registry, "CombatTransformPointSaverExecution")
        .Execution()
        .Ref("pointToSave", &CombatTransformPointSaverExecution::pointToSave)
        .Ref("combatDamageableGetter", &CombatTransformPointSaverExecution::combatDamageableGetter);
}

}  // namespace CombatConstructionSystem
