/*
 * Each run raises a counter by one and fires a success or a fail event, depending on how the count
 * compares with a parameter. The count carries on after a success and returns to zero only through
 * OnReset.
 */
#include "combat/CombatCounterExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCounterExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCounterExecution>(registry, "CombatCounterExecution")
        .Execution()
        .Value("onlyEquals", &CombatCounterExecution::onlyEquals)
        .Param("valueForEndCounter", &CombatCounterExecution::valueForEndCounter)
        .Event("OnSuccesCounterEventExecution", &CombatCounterExecution::OnSuccesCounterEventExecution)
        .Event("OnFailCounterEventExecution", &CombatCounterExecution::OnFailCounterEventExecution);
}

void CombatCounterExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    valueForEndCounter.Initialize(this);
}

void CombatCounterExecution::OnExecute() {
    const float n = static_cast<float>(++counter);
    const float v = valueForEndCounter.Value();
    // With an end value of 3, runs 1 and 2 fail in both modes and run 3 succeeds. Run 4 succeeds
    // again without onlyEquals, but fires nothing with it.
    if (!onlyEquals) {
        (n >= v ? OnSuccesCounterEventExecution : OnFailCounterEventExecution).Invoke(this, nullptr);
    } else if (n == v) {
        OnSuccesCounterEventExecution.Invoke(this, nullptr);
    } else if (n < v) {
        OnFailCounterEventExecution.Invoke(this, nullptr);
    }
}

bool CombatCounterExecution::GetCombatParameterValue(const std::string& name, float& value) {
    if (name == "CurrentValue") {
        value = static_cast<float>(counter);
        return true;
    }
    // An unknown name still overwrites the output with 0, so callers must check the returned flag.
    value = 0;
    return false;
}

}  // namespace CombatConstructionSystem
