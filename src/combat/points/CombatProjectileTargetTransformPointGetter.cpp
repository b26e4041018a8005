/*
 * Registers the getter with its projectile reference, its lead multiplier and the switch that
 * prefers the activation transform. The strings are the keys of these fields, separate from the
 * member names, so a member can be renamed without changing its key.
 */
#include "combat/points/CombatProjectileTargetTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatProjectileTargetTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectileTargetTransformPointGetter>(registry, "CombatProjectileTargetTransformPointGetter")
        .Component()
        .Ref("projectile", &CombatProjectileTargetTransformPointGetter::projectile)
        .Value("predictionMultiplier", &CombatProjectileTargetTransformPointGetter::predictionMultiplier)
        .Value("getPositionByTargetTransform",
               &CombatProjectileTargetTransformPointGetter::getPositionByTargetTransform);
}

}  // namespace CombatConstructionSystem
