#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A network-rule run that fires "OnExecute" after its body and its send.
class CombatExecutionAfterSynchExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Execute(CombatEntity* targetEntity, CombatUnit* targetUnit) override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;
};

}  // namespace CombatConstructionSystem
