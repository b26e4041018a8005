/*
 * Finds a projectile's target point through the ICombatProjectileTargetSource interface, which
 * Source looks up afresh on each call. PointNode gives the target's main transform, while Point
 * gives either the activation transform's position or the target position plus lead.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/points/CombatPointLead.h"
#include "combat/points/ICombatPointSources.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A projectile's target point, with lead.
class CombatProjectileTargetTransformPointGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<Engine::Component> projectile;
    float predictionMultiplier = 0;
    bool getPositionByTargetTransform = false;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override {
        ICombatProjectileTargetSource* p = Source();
        IDamageable* t = p ? p->Target() : nullptr;
        return t ? t->mainTransform() : nullptr;
    }
    glm::vec3 Point() override {
        ICombatProjectileTargetSource* p = Source();
        if (!p) {
            SubLogger().LogError("Missed CombatProjectile reference!");
            return glm::vec3(0);
        }
        // The switch takes effect only when an activation transform exists, and that position is
        // returned without lead.
        if (getPositionByTargetTransform && p->ActivationTransform()) return p->ActivationTransform()->position();
        return p->TargetPosition() + CombatPointLead::Of(p->Target(), predictionMultiplier);
    }

private:
    // A component that does not implement the interface yields null, which Point logs as an error
    // and PointNode passes on silently.
    ICombatProjectileTargetSource* Source() const {
        return dynamic_cast<ICombatProjectileTargetSource*>(projectile.Get());
    }
};

}  // namespace CombatConstructionSystem
