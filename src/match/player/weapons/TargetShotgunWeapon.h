#pragma once
#include <vector>

#include "match/player/weapons/BaseShootWeapon.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// One bullet toward each end node, in list order; no point-blank rule.
class TargetShotgunWeapon : public BaseShootWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<Engine::Transform>> bulletsEndPosition;

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
};

}  // namespace Quillory::Match
