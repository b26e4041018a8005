/*
 * Registers the visible-object check as an execution, with its handler reference and its condition
 * as named fields; the comparison itself runs in the header's OnExecute.
 */
#include "combat/visibility/CombatConditionCheckVisibleObject.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionCheckVisibleObject::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionCheckVisibleObject>(registry, "CombatConditionCheckVisibleObject")
        .Execution()
        .Ref("combatVisibleObjectHandlerExecution",
             &CombatConditionCheckVisibleObject::combatVisibleObjectHandlerExecution)
        .Condition("condition", &CombatConditionCheckVisibleObject::condition);
}

}  // namespace CombatConstructionSystem
