/*
 * Registers the projectile target getter as a component, with its projectile reference under the
 * field name "projectile".
 */
#include "combat/projectiles/CombatProjectileTargetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatProjectileTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectileTargetGetter>(registry, "CombatProjectileTargetGetter")
        .Component()
        .Ref("projectile", &CombatProjectileTargetGetter::projectile);
}

}  // namespace CombatConstructionSystem
