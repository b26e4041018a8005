#pragma once
#include "abilities/DoubleShotAbilityComponent.h"

namespace Quillory::Abilities {

// The double shot with a bullet of its own for each barrel: the shots alternate sides, and the side
// carries over to the next shot.
class DoubleShotAbilityComponentOverrideBullets : public DoubleShotAbilityComponent {
  public:
    Core::PoolItemDealer leftBullet;
    Core::PoolItemDealer rightBullet;
    bool UseRightSide = false;

    Core::PoolItemDealer* GetBulletDealer() override { return UseRightSide ? &rightBullet : &leftBullet; }
    void TryUseAbilityOnTarget(bool& handled, Match::ITargetable* target) override;
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
