/*
 * Registers the particle blocks by passing one registry to the static Register of each class in
 * turn.
 */
#include "combat/particles/CombatParticlesComponents.h"

#include "combat/particles/CanShowCharacterParticle.h"
#include "combat/particles/CombatParticle.h"
#include "combat/particles/CombatParticleExecution.h"
#include "combat/particles/CombatParticlePlayExecution.h"
#include "combat/particles/CombatProjectileBulletVisualParticleLayerSetter.h"

namespace CombatConstructionSystem {

// The list is explicit: a new particle block needs its own include and its own call here to be
// registered by this function.
void CombatParticlesComponents::Register(Engine::ComponentRegistry& registry) {
    CanShowCharacterParticle::Register(registry);
    CombatParticle::Register(registry);
    CombatParticleExecution::Register(registry);
    CombatParticlePlayExecution::Register(registry);
    CombatProjectileBulletVisualParticleLayerSetter::Register(registry);
}

}  // namespace CombatConstructionSystem
