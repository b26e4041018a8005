#pragma once
#include "combat/movers/CombatMoverToTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Flies along a navigation path: toward its second corner, arriving at its last.
class CombatMoverToTargetByNavMesh : public CombatMoverToTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void MoveTo(CombatTransformPointGetter*) override {}
    void MoveByCorners(const std::vector<glm::vec3>& corners) override;
    void Update() override;
    glm::vec3 NextWaypoint() const { return waypoint; }

private:
    glm::vec3 waypoint{0};
    glm::vec3 destination{0};
};

}  // namespace CombatConstructionSystem
