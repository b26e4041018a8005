#pragma once
#include "match/player/weapons/BaseShootWeapon.h"

namespace Quillory::Match {

// A fan of bullets, spread sideways at the weapon's range.
class ShotgunWeapon : public BaseShootWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t shotgunBulletCount = 6;
    float shotgundDegree = 5;
    float customStartDegree = 0;
    float customOffest = 0;

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
};

}  // namespace Quillory::Match
