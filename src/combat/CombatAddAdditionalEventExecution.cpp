#include "combat/CombatAddAdditionalEventExecution.h"

#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatAddAdditionalEventExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    if (!unit) return;
    for (const auto& t : targetComponents) {
        for (const auto& ex : t.executions) {
            unit->EventsExecutions()->AddExecution(t.targetComponentID, t.targetEventName, ex.Get());
        }
    }
}

void CombatAddAdditionalEventExecution::OnReset() {
    CombatUnit* unit = GetCombatUnit();
    if (!unit) return;
    for (const auto& t : targetComponents) {
        for (const auto& ex : t.executions) {
            unit->EventsExecutions()->RemoveExecution(t.targetComponentID, t.targetEventName, ex.Get());
        }
    }
}

}  // namespace CombatConstructionSystem
