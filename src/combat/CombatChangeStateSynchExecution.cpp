/*
 * Registers the list of stream synchronisers and the flag that decides whether running the
 * execution resumes or stops them.
 */
#include "combat/CombatChangeStateSynchExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatChangeStateSynchExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatChangeStateSynchExecution>(registry, "CombatChangeStateSynchExecution")
        .Execution()
        .Refs("combatUnitsStreamSynch", &CombatChangeStateSynchExecution::combatUnitsStreamSynch)
        .Value("stateIsSynch", &CombatChangeStateSynchExecution::stateIsSynch);
}

}  // namespace CombatConstructionSystem
