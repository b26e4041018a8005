/*
 * Registers the target-presence condition through BaseCondition. The list {0, 1} names the numbers
 * of both TargetCheck values, so the enum and this list have to change together.
 */
#include "combat/damage/CombatConditionThereIsTarget.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionThereIsTarget::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionThereIsTarget>(registry, "CombatConditionThereIsTarget")
        .BaseCondition()
        .Enum("returnTrueIfTarget", &CombatConditionThereIsTarget::returnTrueIfTarget, {0, 1})
        .Ref("_targetGetter", &CombatConditionThereIsTarget::_targetGetter)
        .Value("result", &CombatConditionThereIsTarget::result);
}

}  // namespace CombatConstructionSystem
