#pragma once
#include <vector>

#include "match/player/weapons/BaseShootWeapon.h"

namespace Quillory::Match {

// One default fan per bullet kind; the kind in use rotates with the number of bullets fired.
class MultiShotgunWeapon : public BaseShootWeapon {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t shotgunBulletCount = 6;
    float shotgundDegree = 5;
    std::vector<BulletDealer> bullets;
    int32_t changeBulletAfterValue = 0;

    void Awake() override;
    size_t CurrentKind() const { return kindIndex_; }

  protected:
    void PerformAttack(ITargetable* target, glm::vec3 aimPosition) override;
    const BulletDealer& BulletPool() const override;

  private:
    void OnShotFired();
    void NextBulletKind();

    size_t kindIndex_ = 0;
    int32_t shots_ = 0;
};

}  // namespace Quillory::Match
