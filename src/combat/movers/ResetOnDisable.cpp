/*
 * Binds the reference to the speed multiplier execution that this component restores when its
 * object is disabled.
 */
#include "combat/movers/ResetOnDisable.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void ResetOnDisable::Register(Engine::ComponentRegistry& registry) {
    Fields<ResetOnDisable>(registry, "ResetOnDisable")
        .Ref("combatMultiplierSpeedExecution", &ResetOnDisable::combatMultiplierSpeedExecution);
}

}  // namespace CombatConstructionSystem
