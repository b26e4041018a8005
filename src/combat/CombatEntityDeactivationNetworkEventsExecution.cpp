#include "combat/CombatEntityDeactivationNetworkEventsExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatEntityDeactivationNetworkEventsExecution::OnExecute() {
    CombatEntity* e = entity.Get();
    if (!e) {
        CombatEntityGetter* g = entityGetter.Get();
        e = g ? g->Entity() : nullptr;
    }
    if (e) e->Deactivate();
}

void CombatEntityDeactivationNetworkEventsExecution::SendSynch() {
    if (CombatUnit* unit = GetCombatUnit()) unit->SendExecution(this, {});
}

}  // namespace CombatConstructionSystem
