/*
 * Registers the target-change block as an execution with its two outcome events and its target
 * getter. The bound names are separate from the labels the events are constructed with, such as
 * OnTargetChanged for the field onTargetChanged.
 */
#include "combat/damage/CombatCheckDamageableTargetChangedExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCheckDamageableTargetChangedExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCheckDamageableTargetChangedExecution>(registry,
                                                        "CombatCheckDamageableTargetChangedExecution")
        .Execution()
        .Event("onTargetChanged", &CombatCheckDamageableTargetChangedExecution::onTargetChanged)
        .Event("onTargetNull", &CombatCheckDamageableTargetChangedExecution::onTargetNull)
        .Ref("targetGetter", &CombatCheckDamageableTargetChangedExecution::targetGetter);
}

}  // namespace CombatConstructionSystem
