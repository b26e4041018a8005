/*
 * Hooks executions onto events of other components in the same unit and takes them off again.
 * Register reads the target records, OnExecute adds every listed execution to the unit's event
 * manager, and OnReset walks the same records to remove them.
 */
#include "combat/CombatAddAdditionalEventExecution.h"

#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatAddAdditionalEventExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAddAdditionalEventExecution>(registry, "CombatAddAdditionalEventExecution")
        .Execution()
        .Records(
            "targetComponents", &CombatAddAdditionalEventExecution::targetComponents,
            [] { return CombatAddAdditionalEventExecution::TargetExecutionComponent{}; },
            [](auto& r, const Engine::Json& j) {
                // A missing key becomes an empty string instead of an error.
                r.Record().targetComponentID = j.value("targetComponentID", std::string());
                r.Record().targetEventName = j.value("targetEventName", std::string());
                // The key is tested before it is read, so a record without executions keeps its
                // empty list and adds nothing.
                if (j.contains("executions"))
                    r.Refs(j.at("executions"),
                           &CombatAddAdditionalEventExecution::TargetExecutionComponent::executions);
            });
}

void CombatAddAdditionalEventExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    if (!unit) return;
    for (const auto& t : targetComponents) {
        for (const auto& ex : t.executions) {
            unit->EventsExecutions()->AddExecution(t.targetComponentID, t.targetEventName, ex.Get());
        }
    }
}

// Removal names the same id, event and execution as the adding did, so the records must not change
// between the two calls.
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
