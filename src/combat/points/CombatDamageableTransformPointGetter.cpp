/*
 * Binds the damageable point getter to its registry name. The target reference, the lead
 * multiplier and the safe mode switch are exposed; the remembered last point is run-time state and
 * is not bound.
 */
#include "combat/points/CombatDamageableTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamageableTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableTransformPointGetter>(registry, "CombatDamageableTransformPointGetter")
        .Component()
        .Ref("_damageableGetter", &CombatDamageableTransformPointGetter::_damageableGetter)
        .Value("predictionMultiplier", &CombatDamageableTransformPointGetter::predictionMultiplier)
        .Value("useSafeMode", &CombatDamageableTransformPointGetter::useSafeMode);
}

}  // namespace CombatConstructionSystem
