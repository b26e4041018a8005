#pragma once
#include <cstdint>

#include "combat/CombatEventExecution.h"

namespace CombatConstructionSystem {

// The threshold record of condition executions.
struct CombatConditionInfoInteger {
    int32_t value = 0;
    CombatEventExecution combatEventExecution{"combatEventExecution"};
    CombatEventExecution loseConditionEventExecution{"loseConditionEventExecution"};
};

}  // namespace CombatConstructionSystem
