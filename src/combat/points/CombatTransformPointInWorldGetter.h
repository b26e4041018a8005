/*
 * Returns the configured coordinates as they stand, with identity rotation. There is no node
 * behind them, so callers of PointNode get null and must read Point instead.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A fixed world point.
class CombatTransformPointInWorldGetter : public CombatTransformPointGetter {
public:
    glm::vec3 point{0};

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return nullptr; }
    glm::vec3 Point() override { return point; }
    glm::quat Rotation() override { return glm::quat(1, 0, 0, 0); }
};

}  // namespace CombatConstructionSystem
