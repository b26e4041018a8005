/*
 * Registers the target getter as a component, with the mediator reference as its one field; the
 * lookup itself is inline in the class.
 */
#include "match/combat/weapons/CombatWeaponMediatorTargetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatWeaponMediatorTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatWeaponMediatorTargetGetter>(registry, "CombatWeaponMediatorTargetGetter")
        .Component()
        .Ref("weaponMediator", &CombatWeaponMediatorTargetGetter::weaponMediator);
}

}  // namespace CombatConstructionSystem
