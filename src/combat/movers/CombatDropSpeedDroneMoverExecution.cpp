/*
 * Binds the drone link and the braking amount. Despite its name, dropSpeedPercent is a fraction:
 * 0.1 removes a tenth of the velocity per run.
 */
#include "combat/movers/CombatDropSpeedDroneMoverExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDropSpeedDroneMoverExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDropSpeedDroneMoverExecution>(registry, "CombatDropSpeedDroneMoverExecution")
        .Execution()
        .Ref("_combatDroneMover", &CombatDropSpeedDroneMoverExecution::_combatDroneMover)
        .Value("dropSpeedPercent", &CombatDropSpeedDroneMoverExecution::dropSpeedPercent);
}

}  // namespace CombatConstructionSystem
