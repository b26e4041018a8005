/*
 * Registers the same-target condition through BaseCondition, with its two target sources. The
 * result field is registered too, although Check overwrites it as its output.
 */
#include "combat/damage/CombatConditionSameTarget.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionSameTarget::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionSameTarget>(registry, "CombatConditionSameTarget")
        .BaseCondition()
        .Ref("_combatTargetContainer", &CombatConditionSameTarget::_combatTargetContainer)
        .Ref("currentTarget", &CombatConditionSameTarget::currentTarget)
        .Value("result", &CombatConditionSameTarget::result);
}

}  // namespace CombatConstructionSystem
