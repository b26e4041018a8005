/*
 * Starts from a chosen node, or the component's own transform, and adds lead computed from the
 * damageable getter's current target. Only Point carries the lead; PointNode exposes the bare
 * node.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/CombatPointLead.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A fixed node (the getter's own without one), led by the damageable getter's target.
class CombatTransformPointInstanceGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<Engine::Transform> transformPoint;
    Engine::Ref<CombatDamageableGetter> _damageableGetter;
    float predictionMultiplier = 0;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override { return transformPoint ? transformPoint.Get() : transform(); }
    glm::vec3 Point() override {
        // Without a damageable getter the lead helper is still called, with a null target.
        IDamageable* t = _damageableGetter ? _damageableGetter->Get() : nullptr;
        return PointNode()->position() + CombatPointLead::Of(t, predictionMultiplier);
    }
};

}  // namespace CombatConstructionSystem
