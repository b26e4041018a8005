/*
 * Registers the getter with two alternative sources, a direct entity and an entity getter, which
 * Get tries in that order.
 */
#include "combat/damage/CombatEntityDamageableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityDamageableGetter>(registry, "CombatEntityDamageableGetter")
        .Component()
        .Ref("entity", &CombatEntityDamageableGetter::entity)
        .Ref("entityGetter", &CombatEntityDamageableGetter::entityGetter);
}

}  // namespace CombatConstructionSystem
