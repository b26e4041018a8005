/*
 * Binds the block's two getters to their template names. Both must be set, since the body logs an
 * error and moves nothing when either is missing.
 */
#include "match/combat/positioning/CombatRepositionToTransformPointExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatRepositionToTransformPointExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRepositionToTransformPointExecution>(registry, "CombatRepositionToTransformPointExecution")
        .Execution()
        .Ref("pointGetter", &CombatRepositionToTransformPointExecution::pointGetter)
        .Ref("transformToReposition", &CombatRepositionToTransformPointExecution::transformToReposition);
}

}  // namespace CombatConstructionSystem
