#include "combat/particles/CombatParticlePlayExecution.h"

#include "platform/particles/ParticleSystem.h"

namespace CombatConstructionSystem {

void CombatParticlePlayExecution::OnExecute() {
    if (auto* ps = particleSystem.Get()) ps->Play();
}

void CombatParticlePlayExecution::OnReset() {
    if (auto* ps = particleSystem.Get()) ps->Stop();
}

}  // namespace CombatConstructionSystem
