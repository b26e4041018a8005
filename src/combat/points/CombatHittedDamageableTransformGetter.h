/*
 * Gives the position of the damageable reported by a bullet hit source, without exposing its node.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/ICombatPointSources.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Where the damageable of the last bullet hit stands.
class CombatHittedDamageableTransformGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<Engine::Component> OnBulletHitExecution;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return nullptr; }
    glm::vec3 Point() override {
        auto* s = dynamic_cast<ICombatBulletHitSource*>(OnBulletHitExecution.Get());
        IDamageable* d = s ? s->HitDamageable() : nullptr;
        // The position is read on each call, so it follows a moving target. With no source,
        // damageable or main transform the result is the origin.
        return d && d->mainTransform() ? d->mainTransform()->position() : glm::vec3(0);
    }
};

}  // namespace CombatConstructionSystem
