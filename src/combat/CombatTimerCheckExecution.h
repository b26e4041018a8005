#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// Fires "InTimer" while at most `time` seconds have passed since its last reset, else "OutOfTimer".
class CombatTimerCheckExecution : public CombatExecution {
public:
    float time = 3;
    CombatEventExecution executionInTimer{"InTimer"};
    CombatEventExecution executionOutOfTimer{"OutOfTimer"};

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    float startTime = -1;
};

}  // namespace CombatConstructionSystem
