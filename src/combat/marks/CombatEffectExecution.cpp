/*
 * Registers an execution whose one additional field is a damageable getter reference, on top of
 * the common execution fields.
 */
#include "combat/marks/CombatEffectExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEffectExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectExecution>(registry, "CombatEffectExecution")
        .Execution()
        .Ref("_damageableGetter", &CombatEffectExecution::_damageableGetter);
}

}  // namespace CombatConstructionSystem
