/*
 * Gives a target's position plus its movement lead and remembers it, so that the point outlives
 * the target.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/CombatPointLead.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A damageable's position with lead, kept where it was last seen once the target dies or goes.
class CombatDamageableTransformPointGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatDamageableGetter> _damageableGetter;
    float predictionMultiplier = 0;
    bool useSafeMode = false;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override {
        IDamageable* t = _damageableGetter ? _damageableGetter->Get() : nullptr;
        return t ? t->mainTransform() : nullptr;
    }
    glm::vec3 Point() override {
        // Only matters with no getter set: safe mode keeps the last point, otherwise the stored
        // point is reset to the origin.
        if (useSafeMode && !_damageableGetter) return lastPoint;
        if (!_damageableGetter) return lastPoint = glm::vec3(0);
        IDamageable* t = _damageableGetter->Get();
        // A target that is gone, killed or without a transform leaves the last point as it was.
        if (!t || t->IsKilled() || !t->mainTransform()) return lastPoint;
        // The lead is stored too, so a frozen point includes the last lead.
        lastPoint = t->mainTransform()->position() + CombatPointLead::Of(t, predictionMultiplier);
        return lastPoint;
    }

private:
    glm::vec3 lastPoint{0};
};

}  // namespace CombatConstructionSystem
