#include "combat/particles/CanShowCharacterParticle.h"

#include "platform/particles/ParticleSystem.h"

namespace CombatConstructionSystem {

void CanShowCharacterParticle::Show(CombatUnit*) {
    if (auto* ps = System()) ps->Play();
}

void CanShowCharacterParticle::Hide() {
    if (auto* ps = System()) ps->Stop();
}

}  // namespace CombatConstructionSystem
