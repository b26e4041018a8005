/*
 * Fires a component's listed executions in order, swapping in the unit's run-time replacements,
 * and then fires those added at run time for the same caller and event. The manager that holds
 * this wiring is reached through the caller's unit, so a caller without a unit gets just the plain
 * list. Executions can destroy the caller or edit the lists, which is why the walk uses copies and
 * rechecks that the caller and unit still exist.
 */
#include "combat/CombatEventExecution.h"

#include <string>
#include <string_view>

#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatExecution.h"
#include "combat/CombatFeatureLog.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

namespace {
constexpr const char* kConvertOutsideHandler =
    "CombatHandledDamageConvertExecution can't be called from here, because a desync or something else bad may "
    "happen!";
}

void CombatEventExecution::Add(CombatExecution* execution) { executionsList.emplace_back(execution); }

void CombatEventExecution::Invoke(CombatComponent* caller, CombatUnit* targetUnit) const {
    // A caller that is itself an execution fires nothing until it has been marked executed;
    // CombatExecution sets that mark before it invokes its own events.
    if (CombatExecution* ex = caller ? caller->AsExecution() : nullptr; ex && !ex->IsExecuted()) return;
    if constexpr (CombatFeatureLog::IsVerbose) {
        if (caller && !executionsList.empty()) {
            std::string names;
            for (const auto& n : GetEventExecutionsLogNames()) names += (names.empty() ? "" : ",") + n;
            caller->SubLogger().Log("Invoke event: \"" + std::string(EventName()) + "\" (" + names + ")");
        }
    }
    CombatUnit* unit = caller ? caller->GetCombatUnit() : nullptr;
    CombatEventsExecutionsManager* manager = unit ? unit->EventsExecutions() : nullptr;
    // HasAdded covers the whole unit, so passing this test does not mean that this event has added
    // executions.
    if (executionsList.empty() && !(manager && manager->HasAdded())) return;
    CombatEntity* callerEntity = caller ? caller->GetCombatEntity() : nullptr;
    // An execution may destroy the caller (and its unit) at once: the rest of the list is then dropped.
    const Engine::Ref<CombatComponent> callerAlive(caller);
    const Engine::Ref<CombatUnit> unitAlive(unit);
    auto gone = [&] { return (caller && !callerAlive) || (unit && !unitAlive); };
    // The list may change while its executions run: walk a snapshot.
    const auto snapshot = executionsList;
    for (const auto& ref : snapshot) {
        if (gone()) return;
        CombatExecution* entry = ref.Get();
        // Such an entry is allowed only from a damage handler's "HandleDamage" event. Elsewhere
        // the whole invocation ends here, added executions included, though earlier entries have
        // already run.
        if (caller && entry && entry->IsHandledDamageConvert() &&
            !(caller->IsDamageHandler() && EventName() == "HandleDamage")) {
            caller->SubLogger().LogError(kConvertOutsideHandler);
            return;
        }
        if (!entry) continue;
        CombatExecution* replacement =
            manager && manager->HasReplacements()
                ? manager->GetReplacement(caller->CombatID(), std::string(EventName()), entry->CombatID())
                : nullptr;
        if (replacement) {
            // A replacement is given the caller's entity as its target, since it may belong
            // elsewhere.
            replacement->Execute(callerEntity, targetUnit);
        } else {
            // With a null entity, the listed execution falls back to its own entity in
            // TargetEntity.
            entry->Execute(nullptr, targetUnit);
        }
    }
    // The gone check comes first because the manager is reached through the unit and must not be
    // touched after it. HasAdded is read again since the executions above may have added some.
    if (gone() || !manager || !manager->HasAdded()) return;
    if (const auto* added = manager->GetAdded(caller->CombatID(), std::string(EventName()))) {
        // Copied because an execution may add to or remove from this very set while it is walked.
        const auto addedSnapshot = *added;
        for (const auto& ref : addedSnapshot) {
            if (gone()) return;
            if (CombatExecution* ex = ref.Get()) ex->Execute(callerEntity, targetUnit);
        }
    }
}

std::vector<std::string> CombatEventExecution::GetEventExecutionsLogNames() const {
    std::vector<std::string> names;
    for (const auto& ref : executionsList) {
        CombatExecution* ex = ref.Get();
        if (!ex) {
            // An empty name keeps the positions in step with executionsList.
            names.emplace_back();
            continue;
        }
        std::string n = ex->ClassName();
        if (!ex->CombatID().empty()) n += "(" + ex->CombatID() + ")";
        names.push_back(std::move(n));
    }
    return names;
}

std::vector<CombatExecution*> CombatEventExecution::ExecutionsFor(CombatComponent* caller) const {
    std::vector<CombatExecution*> out;
    CombatUnit* unit = caller ? caller->GetCombatUnit() : nullptr;
    CombatEventsExecutionsManager* manager = unit ? unit->EventsExecutions() : nullptr;
    for (const auto& ref : executionsList) {
        CombatExecution* ex = ref.Get();
        if (!ex) continue;
        // Uses the same lookup as Invoke, but added executions are not part of the result.
        CombatExecution* r = manager ? manager->GetReplacement(caller->CombatID(), std::string(EventName()), ex->CombatID()) : nullptr;
        out.push_back(r ? r : ex);
    }
    return out;
}

}  // namespace CombatConstructionSystem
