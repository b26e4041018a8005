/*
 * Gathers the registration of the projectile types in one call: RegisterTypes hands the same
 * registry to the pool getter, the projectile, the launch execution and the target getter in turn.
 * Each type names its own fields, so a new type here needs its own Register and a line in
 * RegisterTypes.
 */
#include "combat/projectiles/CombatProjectilesModule.h"

#include "combat/CombatFields.h"
#include "combat/projectiles/CombatEntityPoolGetterForWeapon.h"
#include "combat/projectiles/CombatProjectile.h"
#include "combat/projectiles/CombatProjectileExecution.h"
#include "combat/projectiles/CombatProjectileTargetGetter.h"

namespace CombatConstructionSystem {

void CombatProjectilesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatEntityPoolGetterForWeapon::Register(registry);
    CombatProjectile::Register(registry);
    CombatProjectileExecution::Register(registry);
    CombatProjectileTargetGetter::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatProjectileTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectileTargetGetter>(registry, "CombatProjectileTargetGetter")
        .Component()
        .Ref("projectile", &CombatProjectileTargetGetter::projectile);
}

}  // namespace CombatConstructionSystem
