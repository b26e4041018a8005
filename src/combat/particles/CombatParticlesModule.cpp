/*
 * Gives the particle module a single entry point that fills a registry with its block types.
 */
#include "combat/particles/CombatParticlesModule.h"

#include "combat/particles/CanShowCharacterParticle.h"
#include "combat/particles/CombatParticle.h"
#include "combat/particles/CombatParticleExecution.h"
#include "combat/particles/CombatParticlePlayExecution.h"
#include "combat/particles/CombatProjectileBulletVisualParticleLayerSetter.h"

namespace CombatConstructionSystem {

// Holds no state and leaves names and fields to the classes, so a changed field is edited in the
// class's Register, not here.
void CombatParticlesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CanShowCharacterParticle::Register(registry);
    CombatParticle::Register(registry);
    CombatParticleExecution::Register(registry);
    CombatParticlePlayExecution::Register(registry);
    CombatProjectileBulletVisualParticleLayerSetter::Register(registry);
}

}  // namespace CombatConstructionSystem
