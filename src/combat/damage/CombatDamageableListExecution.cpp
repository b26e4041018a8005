/*
 * Walks a damageable list once per execution: it refreshes the list, fires the each event as the
 * cursor moves along, then fires the end event. The events carry no item, so the current one is
 * read through the list getter's Get.
 */
#include "combat/damage/CombatDamageableListExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatDamageableListExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableListExecution>(registry, "CombatDamageableListExecution")
        .Execution()
        .Ref("damageableListGetter", &CombatDamageableListExecution::damageableListGetter)
        .Event("eachEventExecution", &CombatDamageableListExecution::eachEventExecution)
        .Event("endCycleExecution", &CombatDamageableListExecution::endCycleExecution);
}

void CombatDamageableListExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // A unit without a network owner goes on; under OnlyOwner another client's unit fires neither
    // event.
    if (synchRule == CombatExcecutionNetworkRule::OnlyOwner && owner && !owner->IsMine()) return;
    CombatDamageableListGetter* l = damageableListGetter.Get();
    if (!l) return;
    // The count is taken once, after exclusions and cap, and stays fixed for the whole cycle.
    const int32_t n = l->Refresh();
    l->SetIterating(true);
    for (int32_t i = 0; i < n && !stop; ++i) {
        eachEventExecution.Invoke(this, nullptr);
        l->Next();
    }
    // This also fires for an empty list or after an early stop, and IsIterating is still true
    // while it runs.
    endCycleExecution.Invoke(this, nullptr);
    l->SetIterating(false);
    stop = false;
}

}  // namespace CombatConstructionSystem
