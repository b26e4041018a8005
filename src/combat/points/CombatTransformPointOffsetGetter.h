/*
 * Shifts another getter's point by a scaled offset that is recomputed on each read. PointNode
 * passes the base's node through unshifted, so the offset shows only in Point and LocalPoint.
 * Without a base point both positions are zero and the node is null.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Another getter's point plus an offset, in a space node's rotation or in world space.
class CombatTransformPointOffsetGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatTransformPointGetter> basePoint;
    Engine::Ref<CombatTransformPointGetter> spaceTransformPoint;
    glm::vec3 offset{0};
    float offsetMultiplier = 1;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return basePoint ? basePoint->PointNode() : nullptr; }
    glm::vec3 Point() override { return basePoint ? basePoint->Point() + Offset() : glm::vec3(0); }
    glm::vec3 LocalPoint() override { return basePoint ? basePoint->LocalPoint() + Offset() : glm::vec3(0); }
    // The space getter takes precedence over the base, matching the frame in which the offset is
    // applied.
    glm::quat Rotation() override {
        if (spaceTransformPoint) return spaceTransformPoint->Rotation();
        return basePoint ? basePoint->Rotation() : glm::quat(1, 0, 0, 0);
    }

private:
    // With offset (0, 0, 2) and multiplier 1.5 the vector is (0, 0, 3); a space rotated 90 degrees
    // about Y turns it into (3, 0, 0).
    glm::vec3 Offset() {
        const glm::vec3 o = offset * offsetMultiplier;
        return spaceTransformPoint ? spaceTransformPoint->Rotation() * o : o;
    }
};

}  // namespace CombatConstructionSystem
