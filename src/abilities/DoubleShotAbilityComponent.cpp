/*
 * Takes over the owner's shot and fires two bullets from points on either side of the weapon's
 * shoot point. OwnerShootWeapon finds the weapon through the owner's unit, and
 * TryUseAbilityOnTarget fires it.
 */
#include "abilities/DoubleShotAbilityComponent.h"

#include "matchbase/ICombatShootWeapon.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Abilities {

void DoubleShotAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DoubleShotAbilityComponent>("DoubleShotAbilityComponent")
        .Field("offsetFromCenterShootPoint", &DoubleShotAbilityComponent::offsetFromCenterShootPoint)
        .Field("overridedBullet", &DoubleShotAbilityComponent::overridedBullet);
}

CombatConstructionSystem::ICombatShootWeapon* DoubleShotAbilityComponent::OwnerShootWeapon() const {
    PlayerAbility* a = Ability();
    auto* holder = a ? dynamic_cast<const CombatConstructionSystem::ICombatWeaponHolder*>(a->OwnerUnit()) : nullptr;
    auto* weapon = dynamic_cast<CombatConstructionSystem::ICombatShootWeapon*>(holder ? holder->HeldWeapon() : nullptr);
    // A weapon without a shoot point counts as none, so callers may use the transform without
    // checking it.
    return weapon && weapon->ShootPointTransform() ? weapon : nullptr;
}

void DoubleShotAbilityComponent::TryUseAbilityOnTarget(bool& handled, Match::ITargetable* target) {
    // Set before the weapon is looked up, so the normal shot is suppressed even when nothing can
    // be fired here.
    handled = true;
    CombatConstructionSystem::ICombatShootWeapon* weapon = OwnerShootWeapon();
    if (!weapon) return;
    const Engine::Transform* point = weapon->ShootPointTransform();
    // An offset of 0.25 puts the two starts 0.5 apart. Both are worked out from values copied
    // before the first shot.
    const glm::vec3 side = point->right() * offsetFromCenterShootPoint;
    const glm::vec3 p = point->position();
    weapon->ShootAtTarget(p + side, target, side);
    weapon->ShootAtTarget(p - side, target, -side);
}

}  // namespace Quillory::Abilities
