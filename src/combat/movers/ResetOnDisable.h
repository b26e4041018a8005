#pragma once
#include "combat/movers/CombatMultiplierSpeedExecution.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Undoes a speed multiplier when its object is disabled.
class ResetOnDisable : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatMultiplierSpeedExecution> combatMultiplierSpeedExecution;

    void OnDisable() override {
        if (auto* m = combatMultiplierSpeedExecution.Get()) m->Restore();
    }
};

}  // namespace CombatConstructionSystem
