/*
 * Binds the getter and its mediator reference. Get hands on the mediator's last target without a
 * cast, or null if there is no mediator.
 */
#include "match/combat/weapons/CombatLastShootedTargetableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatLastShootedTargetableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatLastShootedTargetableGetter>(registry, "CombatLastShootedTargetableGetter")
        .Component()
        .Ref("combatOnShootMediatorAbilityComponent",
             &CombatLastShootedTargetableGetter::combatOnShootMediatorAbilityComponent);
}

}  // namespace CombatConstructionSystem
