/*
 * Makes the weapon and ammunition components known to the component registry under their template
 * names. RegisterTypes passes one registry to the static Register of each class in turn, and each
 * of those describes its own fields. Some of those Register functions are defined here too, below
 * the list.
 */
#include "match/combat/weapons/MatchCombatWeaponsModule.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatAmmoCountGetter.h"
#include "match/combat/weapons/CombatAmmoEmptyChecker.h"
#include "match/combat/weapons/CombatConditionAmmoPlayer.h"
#include "match/combat/weapons/CombatConditionUnitIsShooting.h"
#include "match/combat/weapons/CombatLastShootedDamagableTargetGetter.h"
#include "match/combat/weapons/CombatLastShootedTargetableGetter.h"
#include "match/combat/weapons/CombatLegacyWeaponMediator.h"
#include "match/combat/weapons/CombatPlayerSetFullAmmo.h"
#include "match/combat/weapons/CombatRecoverAmmoExecution.h"
#include "match/combat/weapons/CombatShootingHandlerExecution.h"
#include "match/combat/weapons/CombatUseAmmoExecution.h"
#include "match/combat/weapons/CombatWeapon.h"
#include "match/combat/weapons/CombatWeaponMediatorTargetGetter.h"

namespace CombatConstructionSystem {

// A new component of this group needs its own call here, or this module will not register it. No
// call uses the result of another; they share only the registry.
void MatchCombatWeaponsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatAmmoCountGetter::Register(registry);
    CombatAmmoEmptyChecker::Register(registry);
    CombatConditionAmmoPlayer::Register(registry);
    CombatConditionUnitIsShooting::Register(registry);
    CombatLegacyWeaponMediator::Register(registry);
    CombatLastShootedDamagableTargetGetter::Register(registry);
    CombatLastShootedTargetableGetter::Register(registry);
    CombatPlayerSetFullAmmo::Register(registry);
    CombatRecoverAmmoExecution::Register(registry);
    CombatShootingHandlerExecution::Register(registry);
    CombatUseAmmoExecution::Register(registry);
    CombatWeapon::Register(registry);
    CombatWeaponMediatorTargetGetter::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Described through BaseCondition rather than Component, and adds no field of its own.
void CombatConditionUnitIsShooting::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionUnitIsShooting>(registry, "CombatConditionUnitIsShooting").BaseCondition();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The quoted names are what templates refer to, so renaming the class or the member in code should
// leave the strings alone unless the templates change with them.
void CombatLastShootedDamagableTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatLastShootedDamagableTargetGetter>(registry, "CombatLastShootedDamagableTargetGetter")
        .Component()
        .Ref("combatOnShootMediatorAbilityComponent",
             &CombatLastShootedDamagableTargetGetter::combatOnShootMediatorAbilityComponent);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Exposes a reference under the same field name as the damageable getter above, yet each class has
// its own member, so a template must set it on both.
void CombatLastShootedTargetableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatLastShootedTargetableGetter>(registry, "CombatLastShootedTargetableGetter")
        .Component()
        .Ref("combatOnShootMediatorAbilityComponent",
             &CombatLastShootedTargetableGetter::combatOnShootMediatorAbilityComponent);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatWeaponMediatorTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatWeaponMediatorTargetGetter>(registry, "CombatWeaponMediatorTargetGetter")
        .Component()
        .Ref("weaponMediator", &CombatWeaponMediatorTargetGetter::weaponMediator);
}

}  // namespace CombatConstructionSystem
