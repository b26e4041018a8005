/*
 * Turns a run into a navigation path and passes its corners to the mover, reusing one path object
 * between runs. Sending and receiving stay as in CombatMoverExecution, so other clients get a
 * single point, not the corners.
 */
#include "combat/movers/CombatMoverByNavMeshExcecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"
#include "combat/movers/CombatMover.h"
#include "matchbase/IDamageDealer.h"
#include "platform/navigation/NavMesh.h"

namespace CombatConstructionSystem {

void CombatMoverByNavMeshExcecution::Register(Engine::ComponentRegistry& registry) {
    CombatMoverExecution::BindFields(Fields<CombatMoverByNavMeshExcecution>(registry, "CombatMoverByNavMeshExcecution"));
}

void CombatMoverByNavMeshExcecution::OnExecute() {
    // Under the Synch rule a client that does not own the unit computes nothing; a unit without a
    // network owner still does.
    if (synchRule == CombatExcecutionNetworkRule::Synch && onlyOwnerComputes) {
        CombatUnit* unit = GetCombatUnit();
        IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
        if (owner && !owner->IsMine()) return;
    }
    if (!path) path = std::make_unique<Engine::AI::NavMeshPath>();
    // Clearing first means that an unlinked getter yields an empty corner list instead of the
    // previous run's path.
    path->ClearCorners();
    CombatTransformPointGetter* g = targetTransformPointGetter.Get();
    if (g) Engine::AI::NavMesh::CalculatePath(transform()->position(), g->Point(), Engine::AI::NavMesh::AllAreas, *path);
    if (CombatMover* m = mover.Get()) m->MoveByCorners(path->corners());
}

void CombatMoverByNavMeshExcecution::OnReset() {
    CombatMoverExecution::OnReset();
    if (CombatMover* m = mover.Get()) m->Stop();
}

}  // namespace CombatConstructionSystem
