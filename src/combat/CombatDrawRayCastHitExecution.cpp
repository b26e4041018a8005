#include "combat/CombatDrawRayCastHitExecution.h"

#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatDrawRayCastHitExecution::DrawToPoint(glm::vec3 end) {
    Engine::Transform* start = lineStartPoint.Get();
    linePoints = {start ? start->position() : transform()->position(), end};
    shown = true;
}

void CombatDrawRayCastHitExecution::Hide() {
    linePoints.clear();
    shown = false;
}

}  // namespace CombatConstructionSystem
