/*
 * Pushes one sorting order onto the particle renderers below a projectile's visuals. The
 * projectile comes from an entity getter at execution time, so the block acts on whatever entity
 * the getter gives then.
 */
#include "combat/particles/CombatProjectileBulletVisualParticleLayerSetter.h"

#include "combat/CombatActivatedEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/projectiles/CombatProjectile.h"
#include "platform/particles/ParticleSystemRenderer.h"

namespace CombatConstructionSystem {

void CombatProjectileBulletVisualParticleLayerSetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectileBulletVisualParticleLayerSetter>(registry,
                                                            "CombatProjectileBulletVisualParticleLayerSetter")
        .Execution()
        .Ref("combatEntityGetter", &CombatProjectileBulletVisualParticleLayerSetter::combatEntityGetter)
        .Value("neededOrder", &CombatProjectileBulletVisualParticleLayerSetter::neededOrder);
}

void CombatProjectileBulletVisualParticleLayerSetter::OnExecute() {
    CombatActivatedEntityGetter* getter = combatEntityGetter.Get();
    // A missing getter, no entity, or an entity that is not a projectile all end in null, and
    // nothing is changed.
    auto* projectile = getter ? dynamic_cast<CombatProjectile*>(getter->Entity()) : nullptr;
    if (!projectile) return;
    // Both visuals are handled, since either may be unset independently of the other.
    for (Engine::Component* visual : {projectile->enemyVisual.Get(), projectile->defaultVisual.Get()}) {
        if (!visual) continue;
        for (auto* r : visual->GetComponentsInChildren<Particles::ParticleSystemRenderer>(true)) {
            // The order is assigned, not added, so running the block twice gives the same result.
            r->sortingOrder = neededOrder;
        }
    }
}

}  // namespace CombatConstructionSystem
