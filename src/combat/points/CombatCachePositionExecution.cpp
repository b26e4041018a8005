/*
 * Binds the caching execution to its registry name, with one reference to the container written
 * and one to the getter read.
 */
#include "combat/points/CombatCachePositionExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCachePositionExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCachePositionExecution>(registry, "CombatCachePositionExecution")
        .Execution()
        .Ref("_positionContainer", &CombatCachePositionExecution::_positionContainer)
        .Ref("_pointGetter", &CombatCachePositionExecution::_pointGetter);
}

}  // namespace CombatConstructionSystem
