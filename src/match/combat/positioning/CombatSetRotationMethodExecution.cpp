/*
 * Binds the block to its template name without fields; the base class does the setting and
 * clearing.
 */
#include "match/combat/positioning/CombatSetRotationMethodExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSetRotationMethodExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetRotationMethodExecution>(registry, "CombatSetRotationMethodExecution").Execution();
}

}  // namespace CombatConstructionSystem
