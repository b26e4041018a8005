/*
 * Binds the getter and its mediator reference. Get answers null without a mediator, or when the
 * last target does not cast to IDamageable.
 */
#include "match/combat/weapons/CombatLastShootedDamagableTargetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatLastShootedDamagableTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatLastShootedDamagableTargetGetter>(registry, "CombatLastShootedDamagableTargetGetter")
        .Component()
        .Ref("combatOnShootMediatorAbilityComponent",
             &CombatLastShootedDamagableTargetGetter::combatOnShootMediatorAbilityComponent);
}

}  // namespace CombatConstructionSystem
