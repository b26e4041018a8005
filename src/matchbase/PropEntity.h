#pragma once
#include <glm/glm.hpp>
#include <string>

#include "matchbase/IDamageable.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// A destructible scene prop: a damageable that is not a character.
class PropEntity : public Engine::Behaviour, public CombatConstructionSystem::IDamageable {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t blowsToDestroy = 1;
    std::string propId;

    void SetHitData(glm::vec3 point, glm::vec3 normal) {
        hitPoint = point;
        hitNormal = normal;
    }
    glm::vec3 HitPoint() const { return hitPoint; }
    glm::vec3 HitNormal() const { return hitNormal; }
    // Breaks the prop on this client at once.
    void InstaKill() {
        blowsToDestroy = 0;
        destroyed = true;
    }

    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return destroyed; }
    std::string DamagableId() const override { return propId; }
    bool IsCanBeDamaged(CombatConstructionSystem::IDamageDealer*) const override { return !destroyed; }
    void ApplyDamage(float, CombatConstructionSystem::IDamageDealer*,
                     const CombatConstructionSystem::DamageParams*) override {
        if (destroyed) return;
        if (--blowsToDestroy <= 0) InstaKill();
    }

private:
    glm::vec3 hitPoint{0}, hitNormal{0};
    bool destroyed = false;
};

}  // namespace Quillory::Match
