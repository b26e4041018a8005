/*
 * Binds the block to its template name as an execution with no fields of its own to load.
 */
#include "match/combat/positioning/CombatBlockJoystickRotationExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBlockJoystickRotationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBlockJoystickRotationExecution>(registry, "CombatBlockJoystickRotationExecution")
        .Execution();
}

}  // namespace CombatConstructionSystem
