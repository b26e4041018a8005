/*
 * Applies the network rule itself and runs without delay: the target is stored, the rule may
 * refuse the run, and a send goes out before the body and the onExecute event. A unit without a
 * network owner passes every rule but sends nothing.
 */
#include "combat/CombatExecutionAfterSynchExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Debug.h"

namespace CombatConstructionSystem {

void CombatExecutionAfterSynchExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatExecutionAfterSynchExecution>(registry, "CombatExecutionAfterSynchExecution").Execution();
}

void CombatExecutionAfterSynchExecution::Execute(CombatEntity* entity, CombatUnit*) {
    using R = CombatExcecutionNetworkRule;
    Log("Executed.");
    StoreTargetEntity(entity);
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    const bool mine = owner && owner->IsMine();
    if (owner) {
        if (!mine && (synchRule == R::OnlyOwner || synchRule == R::Synch)) return;
        if (mine && synchRule == R::OnlyOthers) return;
    }
    SetExecuted(true);
    // A Synch run that has an owner is known to be ours by now, as the others have returned;
    // LocalAndSynch also runs on copies that are not, so it tests mine.
    if ((owner && synchRule == R::Synch) || (synchRule == R::LocalAndSynch && mine)) SendSynch();
    OnExecute();
    onExecute.Invoke(this, nullptr);
}

void CombatExecutionAfterSynchExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    SetExecuted(true);
    Engine::Debug::Log("RECEIVEDDDDDD");
    CombatExecution::ExecuteDirect(args);
    onExecute.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
