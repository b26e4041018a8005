#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatBaseCondition;

// One state of a state controller: entry and exit executions, conditions, a priority.
class CombatBaseStateExecution : public CombatExecution {
public:
    std::string stateName;
    int32_t priority = -1;
    std::vector<Engine::Ref<CombatBaseCondition>> _conditions;
    bool firstState = false;
    std::vector<Engine::Ref<CombatExecution>> _onEnterStateExecute;
    std::vector<Engine::Ref<CombatExecution>> _onExitStateExecute;

    static void Register(Engine::ComponentRegistry& registry);

    virtual void EnterState();
    virtual void ExitState();
    virtual bool ConditionsMet();
    // Runs the state itself, under its own rule and delay (the controller calls it every frame).
    void ExecuteLogic() { Execute(GetCombatEntity(), nullptr); }
};

}  // namespace CombatConstructionSystem
