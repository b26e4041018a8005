/*
 * Registers the execution with its two references, the getter it reads from and the container it
 * writes to.
 */
#include "combat/CombatBoolCacherExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBoolCacherExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBoolCacherExecution>(registry, "CombatBoolCacherExecution")
        .Execution()
        .Ref("_boolGetter", &CombatBoolCacherExecution::_boolGetter)
        .Ref("_cacheContainer", &CombatBoolCacherExecution::_cacheContainer);
}

}  // namespace CombatConstructionSystem
