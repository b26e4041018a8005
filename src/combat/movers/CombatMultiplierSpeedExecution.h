#pragma once
#include <vector>

#include "combat/CombatExecution.h"
#include "platform/particles/ParticleSystem.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Divides a set of delays by a multiplier; Restore multiplies them back. Not idempotent.
class CombatMultiplierSpeedExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float currentSpeedMultiplier = 1;
    std::vector<Engine::Ref<CombatExecution>> combatExecutionsWithDelay;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particleSystemsWithDelay;

    void Restore() { Scale(currentSpeedMultiplier); }

protected:
    void OnExecute() override { Scale(1 / currentSpeedMultiplier); }

private:
    void Scale(float k);
};

}  // namespace CombatConstructionSystem
