#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Particles {
class ParticleSystem;
}

namespace CombatConstructionSystem {

// Plays a particle system directly; the reset stops it.
class CombatParticlePlayExecution : public CombatExecution {
public:
    Engine::Ref<Particles::ParticleSystem> particleSystem;

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
