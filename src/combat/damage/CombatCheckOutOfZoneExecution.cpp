/*
 * Asks the battle-royale zone whether the unit is outside, tells the zone the answer for that
 * player, then fires the matching event. Without a player unit or a zone the run ends with neither
 * event.
 */
#include "combat/damage/CombatCheckOutOfZoneExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatCheckOutOfZoneExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCheckOutOfZoneExecution>(registry, "CombatCheckOutOfZoneExecution")
        .Execution()
        .Event("OnInZone", &CombatCheckOutOfZoneExecution::OnInZone)
        .Event("OnOutZone", &CombatCheckOutOfZoneExecution::OnOutZone);
}

void CombatCheckOutOfZoneExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    // A null unit gives a null player too, so the check below also covers the later use of unit.
    auto* player = dynamic_cast<ICombatPlayerEntity*>(unit);
    auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    if (!player || !zone) return;
    if (zone->IsOutside(unit->transform()->position())) {
        // Set before the event, so its listeners run with the zone already told.
        zone->SetPlayerOutside(true, player->PlayerId());
        OnOutZone.Invoke(this, nullptr);
    } else {
        // Back inside: the zone's damage for the player stops.
        zone->SetPlayerOutside(false, player->PlayerId());
        OnInZone.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
