/*
 * Registers the getter with a single reference to the damageable part it hands out. As a plain
 * component it has nothing to execute.
 */
#include "combat/damage/CombatDamagableEntityExecutionGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamagableEntityExecutionGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableEntityExecutionGetter>(registry, "CombatDamagableEntityExecutionGetter")
        .Component()
        .Ref("combatDamagableEntityExecution",
             &CombatDamagableEntityExecutionGetter::combatDamagableEntityExecution);
}

}  // namespace CombatConstructionSystem
