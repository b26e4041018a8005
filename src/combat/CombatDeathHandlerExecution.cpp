/*
 * Registers the death handler's event and its three settings by name; the behaviour itself sits
 * inline in the class, which adds itself to the unit when executed and removes itself on reset.
 */
#include "combat/CombatDeathHandlerExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDeathHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDeathHandlerExecution>(registry, "CombatDeathHandlerExecution")
        .Execution()
        .Event("handleDeathExecution", &CombatDeathHandlerExecution::handleDeathExecution)
        .Value("interuptDeath", &CombatDeathHandlerExecution::interuptDeath)
        .Value("setHealthOnRevive", &CombatDeathHandlerExecution::setHealthOnRevive)
        .Value("healthOnRevive", &CombatDeathHandlerExecution::healthOnRevive);
}

}  // namespace CombatConstructionSystem
