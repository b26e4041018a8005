#pragma once
#include "abilities/HandlerAbilityComponent.h"
#include "core/pools/PoolItemDealer.h"

namespace Engine {
class ComponentRegistry;
}
namespace CombatConstructionSystem {
class ICombatShootWeapon;
}

namespace Quillory::Abilities {

// While its ability is active the owner's shoot weapon fires two bullets side by side at each shot.
class DoubleShotAbilityComponent : public HandlerAbilityComponent {
  public:
    float offsetFromCenterShootPoint = 0.25f;
    Core::PoolItemDealer overridedBullet;

    Core::PoolItemDealer* GetBulletDealer() override { return overridedBullet.IsEmpty() ? nullptr : &overridedBullet; }
    void TryUseAbilityOnTarget(bool& handled, Match::ITargetable* target) override;
    static void Register(Engine::ComponentRegistry& registry);

  protected:
    // The owner's weapon when it shoots bullets; a zone weapon fires nothing while the shot is taken over.
    CombatConstructionSystem::ICombatShootWeapon* OwnerShootWeapon() const;
};

}  // namespace Quillory::Abilities
