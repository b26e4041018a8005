/*
 * Registers the immortality switch as an execution under its own name, with no fields of its own.
 */
#include "combat/damage/CombatImmortalityExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatImmortalityExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatImmortalityExecution>(registry, "CombatImmortalityExecution").Execution();
}

}  // namespace CombatConstructionSystem
