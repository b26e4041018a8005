/*
 * Reads point and rotation from a saver execution at the time of each call, so it follows later
 * saves and resets and keeps no copy of its own. Without a saver it gives the zero vector and the
 * identity rotation.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/CombatTransformPointSaverExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The pose a saver holds.
class CombatTransformPointBySaverGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatTransformPointSaverExecution> combatTransformPointSaverExecution;

    static void Register(Engine::ComponentRegistry& registry);

    // A saved pose is plain values with no transform behind it, so there is no node to give.
    Engine::Transform* PointNode() override { return nullptr; }
    glm::vec3 Point() override {
        auto* s = combatTransformPointSaverExecution.Get();
        return s ? s->SavedPoint() : glm::vec3(0);
    }
    glm::quat Rotation() override {
        auto* s = combatTransformPointSaverExecution.Get();
        return s ? s->SavedRotation() : glm::quat(1, 0, 0, 0);
    }
};

}  // namespace CombatConstructionSystem
