/*
 * Pairs a parameter with threshold records, each bringing its own success and fail events.
 */
#pragma once
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Compares a parameter with thresholds, walked from the last to the first.
class CombatConditionParameterExecution : public CombatExecution {
public:
    struct ParameterCheck {
        float value = 0;
        CombatEventExecution OnSuccess{"OnSuccess"};
        CombatEventExecution OnFail{"OnFail"};
    };

    CombatParameter _parameter{"Parameter", 0};
    // Order matters, as the walk ends at the first threshold reached. In ascending order that is
    // the highest one the value reaches.
    std::vector<ParameterCheck> _parameterChecks;

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
