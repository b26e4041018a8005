#pragma once
#include "platform/engine/Event.h"

namespace CombatConstructionSystem {

class CombatExecution;

// The kit's executions at work in one world: every body that runs is reported here, for whoever
// follows the match (the match road's activity line counts them).
class CombatExecutionRuns {
public:
    struct Statics {
        Engine::Event<const CombatExecution&> AnyBodyRun;
    };
};

}  // namespace CombatConstructionSystem
