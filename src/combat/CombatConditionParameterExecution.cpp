/*
 * Reads one parameter and reports it against a list of thresholds through their events. Bind
 * prepares the parameter, which OnExecute then reads.
 */
#include "combat/CombatConditionParameterExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionParameterExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionParameterExecution>(registry, "CombatConditionParameterExecution")
        .Execution()
        .Param("_parameter", &CombatConditionParameterExecution::_parameter)
        .Records(
            "_parameterChecks", &CombatConditionParameterExecution::_parameterChecks,
            [] { return CombatConditionParameterExecution::ParameterCheck{}; },
            [](auto& r, const Engine::Json& j) {
                using Check = CombatConditionParameterExecution::ParameterCheck;
                r.Record().value = j.value("value", 0.0f);
                if (j.contains("OnSuccess")) r.Event(j.at("OnSuccess"), &Check::OnSuccess);
                if (j.contains("OnFail")) r.Event(j.at("OnFail"), &Check::OnFail);
            });
}

void CombatConditionParameterExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    // Follows the base Bind, so the parameter gets an owner that already knows its unit and
    // entity.
    _parameter.Initialize(this);
}

void CombatConditionParameterExecution::OnExecute() {
    const float v = _parameter.Value();
    // The index is unsigned, so it is tested before being lowered; an empty list fires nothing.
    for (size_t i = _parameterChecks.size(); i-- > 0;) {
        const ParameterCheck& check = _parameterChecks[i];
        // Thresholds 0, 3, 10 and value 5: 10 fires OnFail, 3 fires OnSuccess, and 0 is never
        // looked at.
        if (check.value <= v) {
            check.OnSuccess.Invoke(this, nullptr);
            return;
        }
        check.OnFail.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
