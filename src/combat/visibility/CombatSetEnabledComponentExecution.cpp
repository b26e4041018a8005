/*
 * Registers the component-toggling execution with its two template fields; the quoted names are
 * independent of the C++ names, so renaming a member leaves them unchanged.
 */
#include "combat/visibility/CombatSetEnabledComponentExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSetEnabledComponentExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetEnabledComponentExecution>(registry, "CombatSetEnabledComponentExecution")
        .Execution()
        .Ref("target", &CombatSetEnabledComponentExecution::target)
        .Value("enabledValue", &CombatSetEnabledComponentExecution::enabledValue);
}

}  // namespace CombatConstructionSystem
