/*
 * Sets a replacement in the unit's event wiring on execute and removes it on reset; component id,
 * event name and execution id together pick the entry.
 */
#include "combat/CombatReplaceEventExecutionExecution.h"

#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatReplaceEventExecutionExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatReplaceEventExecutionExecution>(registry, "CombatReplaceEventExecutionExecution")
        .Execution()
        .Value("targetComponentID", &CombatReplaceEventExecutionExecution::targetComponentID)
        .Value("targetEventName", &CombatReplaceEventExecutionExecution::targetEventName)
        .Value("targetExecutionID", &CombatReplaceEventExecutionExecution::targetExecutionID)
        .Ref("replacementExecution", &CombatReplaceEventExecutionExecution::replacementExecution);
}

// Keeps no record of having run, so a repeated run sets the replacement again; without a unit
// nothing happens.
void CombatReplaceEventExecutionExecution::OnExecute() {
    if (CombatUnit* unit = GetCombatUnit()) {
        unit->EventsExecutions()->SetReplacement(targetComponentID, targetEventName, targetExecutionID,
                                                 replacementExecution.Get());
    }
}

// Removal passes the three ids as they are now, so they must not change between execute and reset.
void CombatReplaceEventExecutionExecution::OnReset() {
    if (CombatUnit* unit = GetCombatUnit()) {
        unit->EventsExecutions()->RemoveReplacement(targetComponentID, targetEventName, targetExecutionID);
    }
}

}  // namespace CombatConstructionSystem
