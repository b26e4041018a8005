/*
 * Fires the two shots one after the other from alternating sides, with UseRightSide choosing both
 * the start point and the bullet that GetBulletDealer returns.
 */
#include "abilities/DoubleShotAbilityComponentOverrideBullets.h"

#include "matchbase/ICombatShootWeapon.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Abilities {

void DoubleShotAbilityComponentOverrideBullets::Register(Engine::ComponentRegistry& registry) {
    using Self = DoubleShotAbilityComponentOverrideBullets;
    // The inherited fields are cast because the address of a base member has the base class's
    // pointer type, even when it is written through Self.
    registry.Register<Self>("DoubleShotAbilityComponentOverrideBullets")
        .Field("offsetFromCenterShootPoint", static_cast<float Self::*>(&Self::offsetFromCenterShootPoint))
        .Field("overridedBullet", static_cast<Core::PoolItemDealer Self::*>(&Self::overridedBullet))
        .Field("leftBullet", &DoubleShotAbilityComponentOverrideBullets::leftBullet)
        .Field("rightBullet", &DoubleShotAbilityComponentOverrideBullets::rightBullet)
        .Field("UseRightSide", &DoubleShotAbilityComponentOverrideBullets::UseRightSide);
}

void DoubleShotAbilityComponentOverrideBullets::TryUseAbilityOnTarget(bool& handled, Match::ITargetable* target) {
    handled = true;
    CombatConstructionSystem::ICombatShootWeapon* weapon = OwnerShootWeapon();
    if (!weapon) return;
    const Engine::Transform* point = weapon->ShootPointTransform();
    const glm::vec3 right = point->right();
    const glm::vec3 aim = right * offsetFromCenterShootPoint;
    // The aim offset stays on the right for both shots; only the start follows the side.
    for (int shot = 0; shot < 2; ++shot) {
        const glm::vec3 start = point->position() + (UseRightSide ? right : -right) * offsetFromCenterShootPoint;
        weapon->ShootAtTarget(start, target, aim);
        // Flipped only after the shot, so GetBulletDealer names the bullet of the side being
        // fired. Starting from false the order is left, then right, and two flips bring the flag
        // back to false.
        UseRightSide = !UseRightSide;
    }
}

}  // namespace Quillory::Abilities
