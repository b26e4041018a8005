/*
 * Registers the cached point getter as a component under its type name, with no fields exposed.
 */
#include "combat/points/CombatPositionContainer.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatPositionContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPositionContainer>(registry, "CombatPositionContainer").Component();
}

}  // namespace CombatConstructionSystem
