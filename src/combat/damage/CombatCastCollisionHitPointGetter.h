/*
 * Exposes the last hit of a collision check as a node and a point. Both are read from the check at
 * each call, so they follow later hits. Without a check they log an error and give null or the
 * origin.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/damage/CombatCollisionCheckExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The point of the last hit a collision check accepted.
class CombatCastCollisionHitPointGetter : public CombatTransformPointGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatCollisionCheckExecution> collisionExecution;
    Engine::Transform* PointNode() override {
        if (auto* e = collisionExecution.Get()) return e->LastHit().hitNode.Get();
        SubLogger().LogError("Missed collisionExecution reference!");
        return nullptr;
    }
    glm::vec3 Point() override {
        if (auto* e = collisionExecution.Get()) return e->LastHit().point;
        SubLogger().LogError("Missed collisionExecution reference!");
        return glm::vec3(0);
    }
    // Identity, since glm takes w first; the hit's normal plays no part.
    glm::quat Rotation() override { return glm::quat(1, 0, 0, 0); }
};

}  // namespace CombatConstructionSystem
