#pragma once
#include <vector>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatBaseStateExecution;

// Keeps one state running and switches to the first state (by priority) whose conditions hold.
class CombatStateControllerExecution : public CombatExecution {
public:
    std::vector<Engine::Ref<CombatBaseStateExecution>> _states;

    static void Register(Engine::ComponentRegistry& registry);

    CombatBaseStateExecution* CurrentState() const { return _currentState.Get(); }
    void Update() override;

protected:
    void OnExecute() override { StartStates(); }
    void OnReset() override;

private:
    void StartStates();
    void ChangeState(CombatBaseStateExecution* state);

    Engine::Ref<CombatBaseStateExecution> _currentState;
    bool stateActive = false;
    bool started = false;
};

}  // namespace CombatConstructionSystem
