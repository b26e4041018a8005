/*
 * Registers the drone marker under its template name, with no template values to bind.
 */
#include "combat/movers/CombatDroneController.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDroneController::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDroneController>(registry, "CombatDroneController");
}

}  // namespace CombatConstructionSystem
