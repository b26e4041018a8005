#pragma once
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A point held by value: what a mover execution sent, so the owner moves by that very point.
class CombatFixedPointGetter : public CombatTransformPointGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    glm::vec3 point{0};
    Engine::Transform* PointNode() override { return nullptr; }
    glm::vec3 Point() override { return point; }
};

}  // namespace CombatConstructionSystem
