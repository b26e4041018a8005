/*
 * Carries a part's last damage between clients: SendSynch packs the damage and the dealer's id,
 * and ExecuteDirect applies the received damage to its own referenced part.
 */
#include "combat/damage/CombatGetDamageDamagableExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "platform/realtime/RealtimeValue.h"

namespace CombatConstructionSystem {

void CombatGetDamageDamagableExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatGetDamageDamagableExecution>(registry, "CombatGetDamageDamagableExecution")
        .Execution()
        .Ref("damagableEntityExecution", &CombatGetDamageDamagableExecution::damagableEntityExecution);
}

void CombatGetDamageDamagableExecution::SendSynch() {
    CombatDamagableEntityExecution* part = damagableEntityExecution.Get();
    CombatUnit* unit = GetCombatUnit();
    if (!part || !unit) return;
    // The order matters, because ExecuteDirect reads the damage from index 0.
    unit->SendExecution(this, {part->LastDamage(), part->LastDealerId()});
}

void CombatGetDamageDamagableExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    // The base call comes first, so it runs even when the part is missing or the list is empty.
    CombatExecution::ExecuteDirect(args);
    CombatDamagableEntityExecution* part = damagableEntityExecution.Get();
    if (!part || args.empty()) return;
    // A first value of any other type is ignored, so no damage is applied for it.
    if (args[0].Is(Realtime::ValueType::Float)) part->TakeDamageLocal(args[0].AsFloat());
}

}  // namespace CombatConstructionSystem
