/*
 * Registers the streak check as an execution with its getter, its threshold and its two events, so
 * that a template can set how many runs in a row are needed.
 */
#include "combat/damage/CombatSameDamageableCheckExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSameDamageableCheckExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSameDamageableCheckExecution>(registry, "CombatSameDamageableCheckExecution")
        .Execution()
        .Ref("damageableGetter", &CombatSameDamageableCheckExecution::damageableGetter)
        .Value("neededSameCount", &CombatSameDamageableCheckExecution::neededSameCount)
        .Event("OnSameExecution", &CombatSameDamageableCheckExecution::OnSameExecution)
        .Event("OnAnotherExecution", &CombatSameDamageableCheckExecution::OnAnotherExecution);
}

}  // namespace CombatConstructionSystem
