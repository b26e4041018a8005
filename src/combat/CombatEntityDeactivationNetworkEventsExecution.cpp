/*
 * Switches off an entity found by a direct reference or, failing that, by a getter. SendSynch
 * passes the unit an empty argument list, because the receiving side finds the entity from its own
 * references; without a unit nothing is sent.
 */
#include "combat/CombatEntityDeactivationNetworkEventsExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatEntityDeactivationNetworkEventsExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityDeactivationNetworkEventsExecution>(registry,
                                                           "CombatEntityDeactivationNetworkEventsExecution")
        .Execution()
        .Ref("entity", &CombatEntityDeactivationNetworkEventsExecution::entity)
        .Ref("entityGetter", &CombatEntityDeactivationNetworkEventsExecution::entityGetter)
        .Event("onExecuteAfterNetworkDeactivation",
               &CombatEntityDeactivationNetworkEventsExecution::onExecuteAfterNetworkDeactivation);
}

// The getter is asked only when the direct reference is empty. If both give nothing, the run ends
// without an error.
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
