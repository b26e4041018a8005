#pragma once
#include "match/player/weapons/BaseWeapon.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class WeaponComponentRangeTargets;

// Instant damage to every damageable its gatherer reports.
class RangeDamageWeapon : public BaseWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<WeaponComponentRangeTargets> rangeTargetsComponent;

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
};

}  // namespace Quillory::Match
