#pragma once
#include <vector>

#include "match/player/weapons/BaseShootWeapon.h"

namespace Quillory::Match {

// One bullet toward each end node, in list order; no point-blank rule.
class TargetShotgunWeapon : public BaseShootWeapon {
  public:
    std::vector<Engine::Ref<Engine::Transform>> bulletsEndPosition;

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
};

}  // namespace Quillory::Match
