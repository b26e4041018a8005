/*
 * Registers the getter as a plain component without fields, since it needs nothing but its unit.
 */
#include "combat/damage/CombatSelfDamageableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatSelfDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSelfDamageableGetter>(registry, "CombatSelfDamageableGetter").Component();
}

}  // namespace CombatConstructionSystem
