#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// Stops one execution.
class CombatResetExecution : public CombatExecution {
public:
    Engine::Ref<CombatExecution> execution;

protected:
    void OnExecute() override {
        if (CombatExecution* ex = execution.Get()) ex->Stop();
    }
};

}  // namespace CombatConstructionSystem
