/*
 * Fires one flat fan of bullets from the shoot point, unless an ability takes the attack over or
 * the target is close enough to take the whole fan's damage at once.
 */
#include "match/player/weapons/ShotgunWeapon.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void ShotgunWeapon::Register(Engine::ComponentRegistry& registry) {
    // The casts turn pointers to inherited members into pointers to members of ShotgunWeapon, the
    // class being registered.
    RegisterFields<ShotgunWeapon>(registry, "ShotgunWeapon")
        .Field("bulletItem", static_cast<Core::PoolItemDealer ShotgunWeapon::*>(&ShotgunWeapon::bulletItem))
        .Field("predictionMultiplier", static_cast<float ShotgunWeapon::*>(&ShotgunWeapon::predictionMultiplier))
        .Field("shotgunBulletCount", &ShotgunWeapon::shotgunBulletCount)
        .Field("shotgundDegree", &ShotgunWeapon::shotgundDegree)
        .Field("customStartDegree", &ShotgunWeapon::customStartDegree)
        .Field("customOffest", &ShotgunWeapon::customOffest);
}

void ShotgunWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    if (PointBlank(target, static_cast<float>(shotgunBulletCount) * Damage())) return;
    if (!shootPoint || shotgunBulletCount <= 0) return;
    // The spread is a sideways distance at the range; with the default step the fan is not centred.
    const float step =
        customOffest != 0 ? customOffest : shotgundDegree / static_cast<float>(shotgunBulletCount);
    // For both custom values 0 means unset. With 3 bullets and a spread of 6 the step is 2 and the
    // offsets are -3, -1 and 1; a customOffest of 3 makes them -3, 0 and 3.
    float lateral = customStartDegree != 0 ? customStartDegree : -0.5f * shotgundDegree;
    const glm::vec3 start = shootPoint->position();
    for (int32_t i = 0; i < shotgunBulletCount; ++i) {
        Shoot(start, start + shootPoint->forward() * Range() + shootPoint->right() * lateral, target);
        lateral += step;
    }
}

}  // namespace Quillory::Match
