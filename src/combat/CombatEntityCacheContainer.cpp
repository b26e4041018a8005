#include "combat/CombatEntityCacheContainer.h"

#include "combat/CombatEntity.h"

namespace CombatConstructionSystem {

void CombatEntityCacheContainer::Set(CombatEntity* entity) { cached = entity; }

}  // namespace CombatConstructionSystem
