#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Fires "InTimer" while at most `time` seconds have passed since its last reset, else "OutOfTimer".
class CombatTimerCheckExecution : public CombatExecution {
public:
    float time = 3;
    CombatEventExecution executionInTimer{"InTimer"};
    CombatEventExecution executionOutOfTimer{"OutOfTimer"};

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    float startTime = -1;
};

}  // namespace CombatConstructionSystem
