/*
 * Heals one player by the healing parameter. The getter's damageable is tried first; with no
 * getter, or when it does not answer a player, the execution falls back to its own unit.
 */
#include "combat/damage/CombatHealingExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableKinds.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatHealingExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatHealingExecution>(registry, "CombatHealingExecution")
        .Execution()
        .Param("healing", &CombatHealingExecution::healing)
        .Ref("damageableGetter", &CombatHealingExecution::damageableGetter);
}

void CombatHealingExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    healing.Initialize(this);
}

void CombatHealingExecution::OnExecute() {
    if (CombatDamageableGetter* g = damageableGetter.Get()) {
        if (ICombatPlayerEntity* p = CombatDamageableKinds::AsPlayer(g->Get())) {
            p->Heal(healing.Value());
            // Returning here keeps the unit from being healed as well.
            return;
        }
    }
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // The fallback needs an owner that belongs to this client, so a unit without an owner is not
    // healed.
    if (!owner || !owner->IsMine()) return;
    if (auto* p = dynamic_cast<ICombatPlayerEntity*>(unit)) p->Heal(healing.Value());
}

}  // namespace CombatConstructionSystem
