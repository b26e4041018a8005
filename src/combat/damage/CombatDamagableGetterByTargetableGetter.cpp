/*
 * Registers the getter with the target getter it wraps. The conversion to a damageable happens on
 * each Get in the header.
 */
#include "combat/damage/CombatDamagableGetterByTargetableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamagableGetterByTargetableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableGetterByTargetableGetter>(registry, "CombatDamagableGetterByTargetableGetter")
        .Component()
        .Ref("_combatTargetGetter", &CombatDamagableGetterByTargetableGetter::_combatTargetGetter);
}

}  // namespace CombatConstructionSystem
