#pragma once
#include <string>

#include "matchbase/DamageParams.h"
#include "matchbase/DamageableParameters.h"

namespace Engine {
class Transform;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace CombatConstructionSystem {

class IDamageDealer;

// What can be damaged. The damage operations default to a target that takes no damage, so a
// damageable that only stands somewhere (a registry test double) need not implement them.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual Engine::Transform* mainTransform() const = 0;
    virtual bool IsKilled() const = 0;
    virtual std::string DamagableId() const = 0;
    virtual DamageableParameters Parameters() const { return {}; }
    // What Parameters() answers for the health, read without copying its functions (health bars
    // ask every frame).
    struct HealthValues {
        float current = 0;
        float maximum = 0;
    };
    virtual HealthValues HealthNow() const {
        const DamageableParameters p = Parameters();
        const float current = p.currentHealth();
        return {current, p.maxHealth()};
    }
    // Without a dealer the damage is environmental; without parameters both flags are off.
    virtual void ApplyDamage(float /*amount*/, IDamageDealer* /*dealer*/, const DamageParams* /*parameters*/) {}
    virtual bool IsCanBeDamaged(IDamageDealer* /*dealer*/) const { return false; }
    // The player entity behind this damageable, or null: asked for every target a bot weighs, so
    // it is answered without a cast.
    virtual Quillory::Match::PlayerBaseEntity* PlayerEntity() { return nullptr; }
};

}  // namespace CombatConstructionSystem
