/*
 * Registers the execution that deactivates an ability and ties the name "_ability" to the
 * reference it acts on.
 */
#include "combat/abilities/CombatDeactivateAbilityExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDeactivateAbilityExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDeactivateAbilityExecution>(registry, "CombatDeactivateAbilityExecution")
        .Execution()
        .Ref("_ability", &CombatDeactivateAbilityExecution::_ability);
}

}  // namespace CombatConstructionSystem
