/*
 * Registers the buff compensation component under its type name and ties the names "player",
 * "currentValue" and "nameBuff" to the members that hold them.
 */
#include "combat/abilities/CombatBuffCompensation.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBuffCompensation::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBuffCompensation>(registry, "CombatBuffCompensation")
        .Component()
        .Ref("player", &CombatBuffCompensation::player)
        .Param("currentValue", &CombatBuffCompensation::currentValue)
        .Value("nameBuff", &CombatBuffCompensation::nameBuff);
}

}  // namespace CombatConstructionSystem
