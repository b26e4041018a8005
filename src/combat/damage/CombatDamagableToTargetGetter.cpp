/*
 * Registers the getter with the damageable getter it wraps. Nothing is cached, so the source is
 * asked on each Get.
 */
#include "combat/damage/CombatDamagableToTargetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamagableToTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableToTargetGetter>(registry, "CombatDamagableToTargetGetter")
        .Component()
        .Ref("combatDamageableGetter", &CombatDamagableToTargetGetter::combatDamageableGetter);
}

}  // namespace CombatConstructionSystem
