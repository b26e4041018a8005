/*
 * Running this execution calls Stop on the referenced one; with an empty reference the run does
 * nothing.
 */
#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Stops one execution.
class CombatResetExecution : public CombatExecution {
public:
    Engine::Ref<CombatExecution> execution;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        if (CombatExecution* ex = execution.Get()) ex->Stop();
    }
};

}  // namespace CombatConstructionSystem
