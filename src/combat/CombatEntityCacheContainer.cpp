/*
 * Keeps the entity last handed to Set for GetEntity to return; a later Set replaces it, and null
 * empties it.
 */
#include "combat/CombatEntityCacheContainer.h"

#include "combat/CombatEntity.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityCacheContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityCacheContainer>(registry, "CombatEntityCacheContainer").Component();
}

void CombatEntityCacheContainer::Set(CombatEntity* entity) { cached = entity; }

}  // namespace CombatConstructionSystem
