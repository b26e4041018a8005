/*
 * Registers the active-state toggle with its single template field, the reference to the object
 * that gets flipped.
 */
#include "combat/visibility/CombatSwitchVisibleExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSwitchVisibleExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSwitchVisibleExecution>(registry, "CombatSwitchVisibleExecution")
        .Execution()
        .Ref("targetObject", &CombatSwitchVisibleExecution::targetObject);
}

}  // namespace CombatConstructionSystem
