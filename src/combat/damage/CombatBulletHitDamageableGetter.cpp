/*
 * Registers the bullet-hit getter as a component with one reference field, bound under the name
 * OnBulletHit.
 */
#include "combat/damage/CombatBulletHitDamageableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBulletHitDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBulletHitDamageableGetter>(registry, "CombatBulletHitDamageableGetter")
        .Component()
        .Ref("OnBulletHit", &CombatBulletHitDamageableGetter::OnBulletHit);
}

}  // namespace CombatConstructionSystem
