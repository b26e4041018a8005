/*
 * Registers the type as an execution and exposes its list of references as one field.
 */
#include "combat/CombatResetExecutions.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatResetExecutions::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatResetExecutions>(registry, "CombatResetExecutions")
        .Execution()
        .Refs("executions", &CombatResetExecutions::executions);
}

}  // namespace CombatConstructionSystem
