#pragma once
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The ground under another getter's point: the navigation mesh, else a "Ground" collider below.
class CombatTransformPointOnGroundGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatTransformPointGetter> startPointGetter;
    bool findPointOnNavMesh = false;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return startPointGetter ? startPointGetter->transform() : nullptr; }
    glm::vec3 Point() override;
};

}  // namespace CombatConstructionSystem
