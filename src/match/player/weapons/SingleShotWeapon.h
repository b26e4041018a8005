#pragma once
#include "match/player/weapons/BaseShootWeapon.h"

namespace Quillory::Match {

// One bullet at the target with lead, or at a given aim position.
class SingleShotWeapon : public BaseShootWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
};

}  // namespace Quillory::Match
