/*
 * Registers the shared execution fields and the references to the damage handler and the
 * calculation; the conversion needs both of them resolved to have any effect.
 */
#include "combat/CombatHandledDamageConvertExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatHandledDamageConvertExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatHandledDamageConvertExecution>(registry, "CombatHandledDamageConvertExecution")
        .Execution()
        .Ref("damageHandler", &CombatHandledDamageConvertExecution::damageHandler)
        .Ref("calculation", &CombatHandledDamageConvertExecution::calculation);
}

}  // namespace CombatConstructionSystem
