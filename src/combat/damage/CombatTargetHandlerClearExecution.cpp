/*
 * Registers the clearing execution with one reference, the handler whose time it sets back to
 * zero; a template must name that handler.
 */
#include "combat/damage/CombatTargetHandlerClearExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTargetHandlerClearExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetHandlerClearExecution>(registry, "CombatTargetHandlerClearExecution")
        .Execution()
        .Ref("_handlerExecution", &CombatTargetHandlerClearExecution::_handlerExecution);
}

}  // namespace CombatConstructionSystem
