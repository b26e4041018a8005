/*
 * Fires a fixed pattern of bullets: all start at shootPoint and each flies to the current position
 * of one end node set in the template. The base attack runs first, and an ability that takes over
 * cancels the whole pattern.
 */
#include "match/player/weapons/TargetShotgunWeapon.h"

#include "combat/CombatFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void TargetShotgunWeapon::Register(Engine::ComponentRegistry& registry) {
    auto b = RegisterFields<TargetShotgunWeapon>(registry, "TargetShotgunWeapon")
        .Field("bulletItem", static_cast<Core::PoolItemDealer TargetShotgunWeapon::*>(&TargetShotgunWeapon::bulletItem));
    CombatConstructionSystem::CombatFields<TargetShotgunWeapon>(b).Refs("bulletsEndPosition",
                                                                        &TargetShotgunWeapon::bulletsEndPosition);
}

void TargetShotgunWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    if (!shootPoint) return;
    for (const auto& node : bulletsEndPosition) {
        Engine::Transform* end = node.Get();
        // A destroyed end node is skipped rather than read.
        if (!end) continue;
        // The target is passed along, but aimPosition has no say in the direction. Three live
        // nodes give three bullets, an empty list gives none.
        Shoot(shootPoint->position(), end->position(), target);
    }
}

}  // namespace Quillory::Match
