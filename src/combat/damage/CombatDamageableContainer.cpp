/*
 * Registers the container as a component under its own name, with no bound fields.
 */
#include "combat/damage/CombatDamageableContainer.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamageableContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableContainer>(registry, "CombatDamageableContainer").Component();
}

}  // namespace CombatConstructionSystem
