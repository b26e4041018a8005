/*
 * Registers the getter that reads a saved pose, with its one field, the reference to the saver
 * execution.
 */
#include "combat/points/CombatTransformPointBySaverGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointBySaverGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointBySaverGetter>(registry, "CombatTransformPointBySaverGetter")
        .Component()
        .Ref("combatTransformPointSaverExecution",
             &CombatTransformPointBySaverGetter::combatTransformPointSaverExecution);
}

}  // namespace CombatConstructionSystem
