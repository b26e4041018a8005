/*
 * Registers the execution's log text as a serialized value, so the line it writes comes from
 * component data.
 */
#include "combat/CombatLogExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatLogExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatLogExecution>(registry, "CombatLogExecution")
        .Execution()
        .Value("log", &CombatLogExecution::log);
}

}  // namespace CombatConstructionSystem
