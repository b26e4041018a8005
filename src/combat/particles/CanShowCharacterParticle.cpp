/*
 * Plays and stops whatever system System() returns, so a derived checker can switch effects by
 * overriding that method alone.
 */
#include "combat/particles/CanShowCharacterParticle.h"

#include "combat/CombatFields.h"
#include "platform/particles/ParticleSystem.h"

namespace CombatConstructionSystem {

void CanShowCharacterParticle::Register(Engine::ComponentRegistry& registry) {
    Fields<CanShowCharacterParticle>(registry, "CanShowCharacterParticle")
        .Ref("particleSystem", &CanShowCharacterParticle::particleSystem);
}

// The viewer is ignored here, and a missing system does nothing.
void CanShowCharacterParticle::Show(CombatUnit*) {
    if (auto* ps = System()) ps->Play();
}

void CanShowCharacterParticle::Hide() {
    if (auto* ps = System()) ps->Stop();
}

}  // namespace CombatConstructionSystem
