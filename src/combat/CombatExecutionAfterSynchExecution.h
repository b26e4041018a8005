#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// A network-rule run that fires "OnExecute" after its body and its send.
class CombatExecutionAfterSynchExecution : public CombatExecution {
public:
    void Execute(CombatEntity* targetEntity, CombatUnit* targetUnit) override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;
};

}  // namespace CombatConstructionSystem
