/*
 * Running this execution calls Stop on the listed ones from first to last, skipping empty
 * references.
 */
#pragma once
#include <vector>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Stops each execution of a list, in order.
class CombatResetExecutions : public CombatExecution {
public:
    std::vector<Engine::Ref<CombatExecution>> executions;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        // Loops over a copy, so a Stop that leads to a change of executions cannot invalidate the
        // iteration.
        const auto list = executions;
        for (const auto& r : list) {
            if (CombatExecution* ex = r.Get()) ex->Stop();
        }
    }
};

}  // namespace CombatConstructionSystem
