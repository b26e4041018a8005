/*
 * Registers the node-based getter with its node reference, the damageable getter that supplies the
 * target to lead, and the lead multiplier.
 */
#include "combat/points/CombatTransformPointInstanceGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointInstanceGetter>(registry, "CombatTransformPointInstanceGetter")
        .Component()
        .Ref("transformPoint", &CombatTransformPointInstanceGetter::transformPoint)
        .Ref("_damageableGetter", &CombatTransformPointInstanceGetter::_damageableGetter)
        .Value("predictionMultiplier", &CombatTransformPointInstanceGetter::predictionMultiplier);
}

}  // namespace CombatConstructionSystem
