/*
 * Registers the block that caches an activated entity as an execution, binding its entity getter
 * and its container under the names given as strings.
 */
#include "combat/damage/CombatCacheActivatedByDamageableExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCacheActivatedByDamageableExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCacheActivatedByDamageableExecution>(registry, "CombatCacheActivatedByDamageableExecution")
        .Execution()
        .Ref("entityGetter", &CombatCacheActivatedByDamageableExecution::entityGetter)
        .Ref("container", &CombatCacheActivatedByDamageableExecution::container);
}

}  // namespace CombatConstructionSystem
