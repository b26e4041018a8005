/*
 * Adapts the inherited straight-line step to a path of corners. MoveByCorners stores one point to
 * steer for and one to arrive at, and Update feeds both to Step while the mover is not stopped.
 */
#include "combat/movers/CombatMoverToTargetByNavMesh.h"

#include "combat/CombatFields.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatMoverMath.h"

namespace CombatConstructionSystem {

void CombatMoverToTargetByNavMesh::Register(Engine::ComponentRegistry& registry) {
    CombatMoverToTarget::BindFields(Fields<CombatMoverToTargetByNavMesh>(registry, "CombatMoverToTargetByNavMesh"));
}

void CombatMoverToTargetByNavMesh::MoveByCorners(const std::vector<glm::vec3>& corners) {
    // A path needs a start and a next corner; a shorter one also ends a move in progress.
    if (corners.size() < 2) {
        stopped = true;
        return;
    }
    // Only the second corner is steered for: the path is not walked further.
    waypoint = corners[1];
    // For corners A, B, C the node turns toward B, but its remaining distance is measured to C.
    destination = corners.back();
    Engine::Transform* moving = movingTransform.Get();
    if (dontStartIfClostToTarget && moving && CombatMoverMath::FlatDistance(moving->position(), destination) < 2) return;
    stopped = false;
    if (hardSetPositionAndRotation && moving) {
        moving->SetPosition(destination);
        stopped = true;
    }
}

void CombatMoverToTargetByNavMesh::Update() {
    if (!stopped) Step(waypoint, destination);
}

}  // namespace CombatConstructionSystem
