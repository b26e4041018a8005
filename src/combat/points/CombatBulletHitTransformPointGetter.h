/*
 * Turns the hit position of a bullet hit source into a combat point that has no node and an
 * identity rotation.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/ICombatPointSources.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Where the last bullet hit.
class CombatBulletHitTransformPointGetter : public CombatTransformPointGetter {
public:
    // Typed as a plain component; Point casts it to the source interface, and a failed cast gives
    // the origin.
    Engine::Ref<Engine::Component> OnBulletHitExecution;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return nullptr; }
    glm::vec3 Point() override {
        auto* s = dynamic_cast<ICombatBulletHitSource*>(OnBulletHitExecution.Get());
        return s ? s->HitPosition() : glm::vec3(0);
    }
    glm::quat Rotation() override { return glm::quat(1, 0, 0, 0); }
};

}  // namespace CombatConstructionSystem
