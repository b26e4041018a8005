/*
 * Binds the distance condition to its registry name, with its two points, comparison type and
 * distance parameter.
 */
#include "combat/points/CombatConditionDistanceToTarget.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionDistanceToTarget::Register(Engine::ComponentRegistry& registry) {
    // The list {0, 1} matches Less and More, so a new comparison needs its value added here. The
    // squared fields are bound too, although Start and Check overwrite them.
    Fields<CombatConditionDistanceToTarget>(registry, "CombatConditionDistanceToTarget")
        .BaseCondition()
        .Enum("_comparisonType", &CombatConditionDistanceToTarget::_comparisonType, {0, 1})
        .Ref("_firstTransform", &CombatConditionDistanceToTarget::_firstTransform)
        .Ref("_secondTransform", &CombatConditionDistanceToTarget::_secondTransform)
        .Param("_distanceParameter", &CombatConditionDistanceToTarget::_distanceParameter)
        .Value("sqrDistanceToTarget", &CombatConditionDistanceToTarget::sqrDistanceToTarget)
        .Value("sqrCheckDistance", &CombatConditionDistanceToTarget::sqrCheckDistance);
}

}  // namespace CombatConstructionSystem
