#pragma once
#include <cstdint>

#include "combat/CombatEventExecution.h"

namespace CombatConstructionSystem {

// The threshold record of condition executions.
struct CombatConditionInfoInteger {
    int32_t value = 0;
    CombatEventExecution combatEventExecution{"combatEventExecution"};
    CombatEventExecution loseConditionEventExecution{"loseConditionEventExecution"};

    // The condition's event when the outcome (as 0 or 1) equals the expected value, else the lose event.
    void Report(CombatComponent* caller, bool outcome) const {
        (static_cast<int32_t>(outcome) == value ? combatEventExecution : loseConditionEventExecution).Invoke(caller, nullptr);
    }
};

}  // namespace CombatConstructionSystem
