/*
 * Gives movers their common helpers: finding the moved node, limiting a point and logging refused
 * corner paths.
 */
#include "combat/movers/CombatMover.h"

#include "combat/movers/CombatBlockerMoverByRadius.h"

namespace CombatConstructionSystem {

Engine::Transform* CombatMover::MovingNode() {
    // The lookup runs again once the cached node no longer exists.
    if (Engine::Transform* t = cachedMoving.Get()) return t;
    cachedMoving = movingTransform.Get() ? movingTransform.Get() : transform();
    return cachedMoving.Get();
}

glm::vec3 CombatMover::Clamp(glm::vec3 p) const {
    CombatBlockerMoverByRadius* b = blockerMoverByRadius.Get();
    // Without a linked blocker the point passes unchanged.
    return b ? b->Clamp(p) : p;
}

void CombatMover::RefuseCorners() { SubLogger().LogError("Started mobing by corners, no override"); }

}  // namespace CombatConstructionSystem
