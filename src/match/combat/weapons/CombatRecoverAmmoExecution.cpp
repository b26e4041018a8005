/*
 * Adds ammunition to the player found through the getter, by an amount read from a combat
 * parameter at the moment of execution.
 */
#include "match/combat/weapons/CombatRecoverAmmoExecution.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatPlayerAmmo.h"
#include "match/player/weapons/AmmoController.h"

namespace CombatConstructionSystem {

void CombatRecoverAmmoExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRecoverAmmoExecution>(registry, "CombatRecoverAmmoExecution")
        .Execution()
        .Ref("damageableGetter", &CombatRecoverAmmoExecution::damageableGetter)
        .Param("ammoCount", &CombatRecoverAmmoExecution::ammoCount);
}

void CombatRecoverAmmoExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    // Initialize is handed this execution, so the base class is bound first.
    ammoCount.Initialize(this);
}

void CombatRecoverAmmoExecution::OnExecute() {
    // Ownership is tested on the unit, not on the player who receives the ammunition; other
    // clients leave before the reference check and log nothing.
    if (!CombatPlayerAmmo::UnitIsMine(*this)) return;
    if (!damageableGetter) {
        SubLogger().LogError("Missed damageableGetter reference!");
        return;
    }
    if (auto* ammo = CombatPlayerAmmo::AmmoOf(CombatPlayerAmmo::PlayerOf(damageableGetter.Get()))) {
        ammo->AddAmmo(ammoCount.Value());
    }
}

}  // namespace CombatConstructionSystem
