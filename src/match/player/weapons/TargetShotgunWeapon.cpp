#include "match/player/weapons/TargetShotgunWeapon.h"

#include "platform/engine/Transform.h"

namespace Quillory::Match {

void TargetShotgunWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    if (!shootPoint) return;
    for (const auto& node : bulletsEndPosition) {
        Engine::Transform* end = node.Get();
        // A destroyed end node is skipped rather than read.
        if (!end) continue;
        Shoot(shootPoint->position(), end->position(), target);
    }
}

}  // namespace Quillory::Match
