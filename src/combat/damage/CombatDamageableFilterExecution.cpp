/*
 * Registers the filter branch as an execution with its two references and two events.
 */
#include "combat/damage/CombatDamageableFilterExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamageableFilterExecution::Register(Engine::ComponentRegistry& registry) {
    // The quoted names are separate from the member names, so renaming a member in code leaves the
    // registered name as it was.
    Fields<CombatDamageableFilterExecution>(registry, "CombatDamageableFilterExecution")
        .Execution()
        .Ref("damageableFilter", &CombatDamageableFilterExecution::damageableFilter)
        .Ref("damageableGetter", &CombatDamageableFilterExecution::damageableGetter)
        .Event("passedEvent", &CombatDamageableFilterExecution::passedEvent)
        .Event("notPassedEvent", &CombatDamageableFilterExecution::notPassedEvent);
}

}  // namespace CombatConstructionSystem
