/*
 * Binds the bullet hit point getter to its registry name and exposes its one reference, the
 * component asked for the hit position.
 */
#include "combat/points/CombatBulletHitTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBulletHitTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBulletHitTransformPointGetter>(registry, "CombatBulletHitTransformPointGetter")
        .Component()
        .Ref("OnBulletHitExecution", &CombatBulletHitTransformPointGetter::OnBulletHitExecution);
}

}  // namespace CombatConstructionSystem
