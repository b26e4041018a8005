/*
 * Starts a referenced particle system on execute and stops it on reset, with no placement or
 * lifetime handling of its own.
 */
#include "combat/particles/CombatParticlePlayExecution.h"

#include "combat/CombatFields.h"
#include "platform/particles/ParticleSystem.h"

namespace CombatConstructionSystem {

void CombatParticlePlayExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatParticlePlayExecution>(registry, "CombatParticlePlayExecution")
        .Execution()
        .Ref("particleSystem", &CombatParticlePlayExecution::particleSystem);
}

void CombatParticlePlayExecution::OnExecute() {
    // With no system set, execute does nothing, and the reset follows the same rule.
    if (auto* ps = particleSystem.Get()) ps->Play();
}

void CombatParticlePlayExecution::OnReset() {
    if (auto* ps = particleSystem.Get()) ps->Stop();
}

}  // namespace CombatConstructionSystem
