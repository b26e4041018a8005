/*
 * Registers the container without fields of its own, since the cached answer is runtime state.
 */
#include "combat/CombatBoolCacheContainer.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBoolCacheContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBoolCacheContainer>(registry, "CombatBoolCacheContainer").Component();
}

}  // namespace CombatConstructionSystem
