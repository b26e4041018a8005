/*
 * Registers the filter, the getter and the condition block under the names given as strings. The
 * check that uses them is OnExecute in the header.
 */
#include "combat/damage/CombatConditionHasDamagable.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionHasDamagable::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionHasDamagable>(registry, "CombatConditionHasDamagable")
        .Execution()
        .Ref("_combatDamageableTypeFilter", &CombatConditionHasDamagable::_combatDamageableTypeFilter)
        .Ref("damageableGetter", &CombatConditionHasDamagable::damageableGetter)
        .Condition("combatConditionInfoInteger", &CombatConditionHasDamagable::combatConditionInfoInteger);
}

}  // namespace CombatConstructionSystem
