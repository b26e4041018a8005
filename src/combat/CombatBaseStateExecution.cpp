/*
 * Runs a state's entry and exit lists and tells whether the state may be entered. Entry and exit
 * share one helper, while the conditions are asked afresh on each call.
 */
#include "combat/CombatBaseStateExecution.h"

#include "combat/CombatBaseCondition.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBaseStateExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBaseStateExecution>(registry, "CombatBaseStateExecution")
        .Execution()
        .Value("stateName", &CombatBaseStateExecution::stateName)
        .Value("priority", &CombatBaseStateExecution::priority)
        .Refs("_conditions", &CombatBaseStateExecution::_conditions)
        .Value("firstState", &CombatBaseStateExecution::firstState)
        .Refs("_onEnterStateExecute", &CombatBaseStateExecution::_onEnterStateExecute)
        .Refs("_onExitStateExecute", &CombatBaseStateExecution::_onExitStateExecute);
}

namespace {
void ExecuteAll(const std::vector<Engine::Ref<CombatExecution>>& list) {
    // The loop walks a copy, so an execution that changes the state's own list cannot invalidate
    // the iteration.
    const auto snapshot = list;
    for (const auto& r : snapshot) {
        if (CombatExecution* ex = r.Get()) ex->Execute(nullptr, nullptr);
    }
}
}  // namespace

void CombatBaseStateExecution::EnterState() { ExecuteAll(_onEnterStateExecute); }

void CombatBaseStateExecution::ExitState() { ExecuteAll(_onExitStateExecute); }

bool CombatBaseStateExecution::ConditionsMet() {
    for (const auto& r : _conditions) {
        CombatBaseCondition* c = r.Get();
        // An empty reference counts as a failed condition, and the first failure ends the check.
        if (!c || !c->Check()) return false;
    }
    // A state with no conditions gets here at once and is always allowed.
    return true;
}

}  // namespace CombatConstructionSystem
