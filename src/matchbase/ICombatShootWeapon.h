#pragma once
#include <glm/glm.hpp>

namespace Engine {
class Transform;
}
namespace Quillory::Match {
class ITargetable;
}

namespace CombatConstructionSystem {

// A weapon that launches bullets, as the ability components that take its shot over use it; the
// player actor's shoot weapons implement it.
class ICombatShootWeapon {
public:
    virtual ~ICombatShootWeapon() = default;
    virtual Engine::Transform* ShootPointTransform() const = 0;
    // One bullet from start, aimed at the target's damageable plus the offset and the weapon's spread.
    virtual void ShootAtTarget(glm::vec3 start, Quillory::Match::ITargetable* target, glm::vec3 offset) = 0;
};

}  // namespace CombatConstructionSystem
