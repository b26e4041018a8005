/*
 * Registers an execution that has a filter, a damageable getter and a condition block. The strings
 * are separate from the C++ members, so renaming a member leaves its registered name as it was
 * until the string is edited too.
 */
#include "combat/damage/CombatConditionIsKilledDamagableExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionIsKilledDamagableExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionIsKilledDamagableExecution>(registry, "CombatConditionIsKilledDamagableExecution")
        .Execution()
        .Ref("_combatDamageableTypeFilter",
             &CombatConditionIsKilledDamagableExecution::_combatDamageableTypeFilter)
        .Ref("damageableGetter", &CombatConditionIsKilledDamagableExecution::damageableGetter)
        .Condition("combatConditionInfoInteger",
                   &CombatConditionIsKilledDamagableExecution::combatConditionInfoInteger);
}

}  // namespace CombatConstructionSystem
