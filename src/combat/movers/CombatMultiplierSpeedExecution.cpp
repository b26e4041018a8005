#include "combat/movers/CombatMultiplierSpeedExecution.h"

namespace CombatConstructionSystem {

void CombatMultiplierSpeedExecution::Scale(float k) {
    for (auto& e : combatExecutionsWithDelay) {
        if (CombatExecution* ex = e.Get()) ex->SetExecutingDelay(ex->ExecutingDelay() * k);
    }
    for (auto& p : particleSystemsWithDelay) {
        if (Particles::ParticleSystem* ps = p.Get()) ps->main.startDelay *= k;
    }
}

}  // namespace CombatConstructionSystem
