#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Raises its event on the owner when it runs and on the other clients when its call arrives.
class CombatAirPlaneExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatEventExecution eventExecutions{"AirplaneEventExecution"};
    bool isMineDontStart = false;

    void ExecuteDirect(const Realtime::RealtimeList& args) override;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
