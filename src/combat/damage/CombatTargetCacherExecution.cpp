/*
 * Registers the execution with its two references, the container that is written and the getter
 * that is read, under their underscored member names.
 */
#include "combat/damage/CombatTargetCacherExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTargetCacherExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetCacherExecution>(registry, "CombatTargetCacherExecution")
        .Execution()
        .Ref("_container", &CombatTargetCacherExecution::_container)
        .Ref("_targetable", &CombatTargetCacherExecution::_targetable);
}

}  // namespace CombatConstructionSystem
