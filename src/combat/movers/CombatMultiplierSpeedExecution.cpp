/*
 * Scales the delays of linked executions and particle systems in place. Executing and Restore both
 * go through Scale with inverse factors, so they must be paired and the multiplier must stay
 * unchanged between them.
 */
#include "combat/movers/CombatMultiplierSpeedExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatMultiplierSpeedExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatMultiplierSpeedExecution>(registry, "CombatMultiplierSpeedExecution")
        .Execution()
        .Value("currentSpeedMultiplier", &CombatMultiplierSpeedExecution::currentSpeedMultiplier)
        .Refs("combatExecutionsWithDelay", &CombatMultiplierSpeedExecution::combatExecutionsWithDelay)
        .Refs("particleSystemsWithDelay", &CombatMultiplierSpeedExecution::particleSystemsWithDelay);
}

// With multiplier 2, executing passes 0.5 and turns a delay of 3 into 1.5; Restore passes 2 and
// brings back 3.
void CombatMultiplierSpeedExecution::Scale(float k) {
    for (auto& e : combatExecutionsWithDelay) {
        if (CombatExecution* ex = e.Get()) ex->SetExecutingDelay(ex->ExecutingDelay() * k);
    }
    for (auto& p : particleSystemsWithDelay) {
        if (Particles::ParticleSystem* ps = p.Get()) ps->main.startDelay *= k;
    }
}

}  // namespace CombatConstructionSystem
