#pragma once
#include "match/player/weapons/BaseZoneDamageWeapon.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Instant damage to the targets within a radius and an angle that a ray from the weapon reaches.
class RadiusDamageWeapon : public BaseZoneDamageWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    float AttackRadius = 2;
    float angleDetectTarget = 45;
    bool damageOnlySelectedTarget = false;

    bool IsInRadius(ITargetable* target) const;

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;

  private:
    void DamageTarget(ITargetable* target);
};

}  // namespace Quillory::Match
