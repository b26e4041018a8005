#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Particles {
class ParticleSystem;
}

namespace CombatConstructionSystem {

// Plays a particle system directly; the reset stops it.
class CombatParticlePlayExecution : public CombatExecution {
public:
    Engine::Ref<Particles::ParticleSystem> particleSystem;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
