/*
 * Looks up a mover by id and sends it toward the configured point, doing nothing when the lookup
 * finds no mover.
 */
#include "combat/movers/CombatRemoteMoverExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"
#include "combat/movers/CombatMover.h"

namespace CombatConstructionSystem {

void CombatRemoteMoverExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteMoverExecution>(registry, "CombatRemoteMoverExecution")
        .Execution()
        .Ref("moverOwner", &CombatRemoteMoverExecution::moverOwner)
        .Value("moverId", &CombatRemoteMoverExecution::moverId)
        .Ref("targetTransformPointGetter", &CombatRemoteMoverExecution::targetTransformPointGetter);
}

void CombatRemoteMoverExecution::OnExecute() {
    CombatMover* mover = nullptr;
    // A resolved owner is final: if its entity is null or lacks the mover, the own unit is not
    // tried.
    if (CombatEntityGetter* g = moverOwner.Get()) {
        CombatEntity* e = g->Entity();
        mover = e ? e->GetCombatComponent<CombatMover>(moverId) : nullptr;
    } else if (CombatUnit* u = GetCombatUnit()) {
        mover = u->GetCombatComponent<CombatMover>(moverId);
    }
    // The target may be null, and movers differ on that: CombatMoverToTarget ignores the call,
    // while CombatTrajectoryMover launches along its current heading.
    if (mover) mover->MoveTo(targetTransformPointGetter.Get());
}

}  // namespace CombatConstructionSystem
