/*
 * Fires a single bullet per attack, after a chain of checks that can each end the attack early: an
 * ability that takes over, an owner that is missing or killed, or a hit at point-blank range.
 * Whatever passes them leaves from shootPoint.
 */
#include "match/player/weapons/SingleShotWeapon.h"

#include <glm/gtx/norm.hpp>

#include "match/player/weapons/IWeaponOwner.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void SingleShotWeapon::Register(Engine::ComponentRegistry& registry) {
    RegisterFields<SingleShotWeapon>(registry, "SingleShotWeapon")
        .Field("bulletItem", static_cast<Core::PoolItemDealer SingleShotWeapon::*>(&SingleShotWeapon::bulletItem))
        .Field("predictionMultiplier",
               static_cast<float SingleShotWeapon::*>(&SingleShotWeapon::predictionMultiplier));
}

void SingleShotWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    IDamageDealer* owner = Owner();
    if (!owner) return;
    if (AbilityTookOver(target)) return;
    auto* self = owner->Damageable();
    if (!self || self->IsKilled() || !owner->mainTransform()) return;
    auto* td = target ? target->Damageable() : nullptr;
    glm::vec3 ref = aimPosition;
    // Serves the distance check only; the shot itself still goes by aimPosition.
    if (td && !td->IsKilled() && td->mainTransform()) ref = td->mainTransform()->position();
    const glm::vec3 o = owner->mainTransform()->position();
    IWeaponOwner* player = PlayerOwner();
    // Height is left out of the distance. Offsets of 0.6 and 0.7 give 0.36 + 0.49 = 0.85, under 1,
    // so PointBlank is tried; when it returns false the bullet flies as usual.
    if (glm::length2(glm::vec2(ref.x - o.x, ref.z - o.z)) < 1.0f && player &&
        !player->NoOverrideShootByDistance() && PointBlank(target, Damage())) {
        return;
    }
    if (!shootPoint) return;
    // An exact zero vector counts as no aim given, so the target itself decides the direction.
    if (aimPosition == glm::vec3(0)) {
        ShootAtTarget(shootPoint->position(), target, glm::vec3(0));
    } else {
        Shoot(shootPoint->position(), aimPosition, target);
    }
}

}  // namespace Quillory::Match
