/*
 * Holds one position in memory: Cache stores it and Point returns it, giving the zero vector until
 * the first Cache call. No node backs it, so PointNode is null and the rotation is identity.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A cached point.
class CombatPositionContainer : public CombatTransformPointGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return nullptr; }
    glm::vec3 Point() override { return cached; }
    glm::quat Rotation() override { return glm::quat(1, 0, 0, 0); }
    void Cache(glm::vec3 p) { cached = p; }

private:
    glm::vec3 cached{0};
};

}  // namespace CombatConstructionSystem
