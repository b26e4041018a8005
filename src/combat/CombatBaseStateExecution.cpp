#include "combat/CombatBaseStateExecution.h"

#include "combat/CombatBaseCondition.h"

namespace CombatConstructionSystem {

namespace {
void ExecuteAll(const std::vector<Engine::Ref<CombatExecution>>& list) {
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
        if (!c || !c->Check()) return false;
    }
    return true;
}

}  // namespace CombatConstructionSystem
