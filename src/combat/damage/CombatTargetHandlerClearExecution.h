/*
 * Sets another execution's accumulated time to zero on each run, and does nothing without a
 * handler.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/damage/CombatTargetHandlerExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Clears a target handler's time in target.
class CombatTargetHandlerClearExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTargetHandlerExecution> _handlerExecution;

protected:
    void OnExecute() override {
        // Just the time is cleared: the handler keeps its target and goes on running if it was.
        if (auto* h = _handlerExecution.Get()) h->ClearTime();
    }
};

}  // namespace CombatConstructionSystem
