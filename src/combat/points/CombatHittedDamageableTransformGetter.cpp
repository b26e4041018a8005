/*
 * Binds the getter for a hit damageable's position to its registry name and exposes the component
 * it asks for that damageable.
 */
#include "combat/points/CombatHittedDamageableTransformGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatHittedDamageableTransformGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatHittedDamageableTransformGetter>(registry, "CombatHittedDamageableTransformGetter")
        .Component()
        .Ref("OnBulletHitExecution", &CombatHittedDamageableTransformGetter::OnBulletHitExecution);
}

}  // namespace CombatConstructionSystem
