/*
 * Registers the getter as a component without fields, since it finds its player through its own
 * combat unit.
 */
#include "combat/damage/CombatCurrentTargetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCurrentTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCurrentTargetGetter>(registry, "CombatCurrentTargetGetter").Component();
}

}  // namespace CombatConstructionSystem
