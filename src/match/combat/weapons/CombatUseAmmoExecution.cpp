/*
 * Takes ammunition from the player found through the getter. OnExecute leaves early on clients
 * that do not own the unit, then picks one of three ways to work out the cost.
 */
#include "match/combat/weapons/CombatUseAmmoExecution.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatPlayerAmmo.h"
#include "match/player/weapons/AmmoController.h"

namespace CombatConstructionSystem {

void CombatUseAmmoExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatUseAmmoExecution>(registry, "CombatUseAmmoExecution")
        .Execution()
        .Ref("damageableGetter", &CombatUseAmmoExecution::damageableGetter)
        .Value("ammoCount", &CombatUseAmmoExecution::ammoCount)
        .Value("useParameter", &CombatUseAmmoExecution::useParameter)
        .Param("_ammoUseParameter", &CombatUseAmmoExecution::_ammoUseParameter);
}

void CombatUseAmmoExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    _ammoUseParameter.Initialize(this);
}

void CombatUseAmmoExecution::OnExecute() {
    if (!CombatPlayerAmmo::UnitIsMine(*this)) return;
    if (!damageableGetter) {
        SubLogger().LogError("Missed damageableGetter reference!");
        return;
    }
    Log("CombatUseAmmo");
    Quillory::Match::AmmoController* ammo =
        CombatPlayerAmmo::AmmoOf(CombatPlayerAmmo::PlayerOf(damageableGetter.Get()));
    // No player or no ammo controller means nothing is spent, without an error.
    if (!ammo) return;
    if (useParameter) {
        // The parameter wins over ammoCount and is passed on as it is: a value of 0 does not fall
        // back to a shot's cost.
        ammo->Spend(_ammoUseParameter.Value());
    } else if (ammoCount <= 0) {
        // ammoCount starts at 0, so an execution with neither field set spends one shot.
        ammo->SpendShot();
    } else {
        ammo->Spend(ammoCount);
    }
}

}  // namespace CombatConstructionSystem
