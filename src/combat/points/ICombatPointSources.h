#pragma once
#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace CombatConstructionSystem {

class IDamageable;

// What the point getters read of a bullet-hit mediator, a weapon mediator and a projectile; the
// abilities bridge, the weapon bridge and the projectile implement them.
class ICombatBulletHitSource {
public:
    virtual ~ICombatBulletHitSource() = default;
    virtual glm::vec3 HitPosition() const = 0;
    virtual IDamageable* HitDamageable() const = 0;
};

class ICombatWeaponTargetSource {
public:
    virtual ~ICombatWeaponTargetSource() = default;
    // The damageable of the weapon's current target.
    virtual IDamageable* TargetDamageable() const = 0;
    virtual Engine::Transform* ShootPoint() const = 0;
    virtual Engine::Transform* AimPoint() const = 0;
};

class ICombatProjectileTargetSource {
public:
    virtual ~ICombatProjectileTargetSource() = default;
    virtual IDamageable* Target() const = 0;
    virtual glm::vec3 TargetPosition() const = 0;
    virtual Engine::Transform* ActivationTransform() const = 0;
};

}  // namespace CombatConstructionSystem
