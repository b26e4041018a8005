#pragma once
#include "combat/CombatExecution.h"
#include "combat/movers/CombatDroneMover.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Brakes a drone by a fraction of its speed and restarts its acceleration.
class CombatDropSpeedDroneMoverExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDroneMover> _combatDroneMover;
    float dropSpeedPercent = 0.1f;

protected:
    void OnExecute() override {
        if (CombatDroneMover* d = _combatDroneMover.Get()) d->Drop(dropSpeedPercent);
    }
};

}  // namespace CombatConstructionSystem
