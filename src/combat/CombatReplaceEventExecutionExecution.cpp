#include "combat/CombatReplaceEventExecutionExecution.h"

#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatReplaceEventExecutionExecution::OnExecute() {
    if (CombatUnit* unit = GetCombatUnit()) {
        unit->EventsExecutions()->SetReplacement(targetComponentID, targetEventName, targetExecutionID,
                                                 replacementExecution.Get());
    }
}

void CombatReplaceEventExecutionExecution::OnReset() {
    if (CombatUnit* unit = GetCombatUnit()) {
        unit->EventsExecutions()->RemoveReplacement(targetComponentID, targetEventName, targetExecutionID);
    }
}

}  // namespace CombatConstructionSystem
