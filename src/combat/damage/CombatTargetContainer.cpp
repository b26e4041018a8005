/*
 * Registers the container without fields, because its target arrives at run time through Store.
 */
#include "combat/damage/CombatTargetContainer.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTargetContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetContainer>(registry, "CombatTargetContainer").Component();
}

}  // namespace CombatConstructionSystem
