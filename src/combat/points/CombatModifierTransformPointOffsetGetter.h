/*
 * Builds a point by choosing, axis by axis, between two other points. Node and rotation come from
 * the first point alone, without the offset.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Per axis: a positive offset takes the second point's axis plus the offset, else the point's.
class CombatModifierTransformPointOffsetGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatTransformPointGetter> point;
    Engine::Ref<CombatTransformPointGetter> secondPoint;
    glm::vec3 offset{0};

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return point ? point->PointNode() : nullptr; }
    glm::vec3 Point() override {
        if (!point) return glm::vec3(0);
        glm::vec3 p = point->Point();
        // A missing second point counts as the origin, so a positive offset then becomes the
        // coordinate itself.
        const glm::vec3 s = secondPoint ? secondPoint->Point() : glm::vec3(0);
        for (int i = 0; i < 3; ++i) {
            // With point (1, 2, 3), second point (10, 20, 30) and offset (0, 5, -1), the result is
            // (1, 25, 3).
            if (offset[i] > 0) p[i] = s[i] + offset[i];
        }
        return p;
    }
    glm::quat Rotation() override { return point ? point->Rotation() : glm::quat(1, 0, 0, 0); }
};

}  // namespace CombatConstructionSystem
