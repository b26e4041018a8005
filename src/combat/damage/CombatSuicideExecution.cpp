/*
 * Registers the execution without fields: whom it kills follows from the unit alone.
 */
#include "combat/damage/CombatSuicideExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSuicideExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSuicideExecution>(registry, "CombatSuicideExecution").Execution();
}

}  // namespace CombatConstructionSystem
