/*
 * Registers the type as an execution whose one field here is a reference to the execution to stop.
 */
#include "combat/CombatResetExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatResetExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatResetExecution>(registry, "CombatResetExecution")
        .Execution()
        .Ref("execution", &CombatResetExecution::execution);
}

}  // namespace CombatConstructionSystem
