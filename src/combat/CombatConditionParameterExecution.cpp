#include "combat/CombatConditionParameterExecution.h"

namespace CombatConstructionSystem {

void CombatConditionParameterExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    _parameter.Initialize(this);
}

void CombatConditionParameterExecution::OnExecute() {
    const float v = _parameter.Value();
    for (size_t i = _parameterChecks.size(); i-- > 0;) {
        const ParameterCheck& check = _parameterChecks[i];
        if (check.value <= v) {
            check.OnSuccess.Invoke(this, nullptr);
            return;
        }
        check.OnFail.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
