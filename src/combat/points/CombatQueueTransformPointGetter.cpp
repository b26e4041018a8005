/*
 * Registers the cycling getter with its list of point references; the current place in the list is
 * not registered as a field.
 */
#include "combat/points/CombatQueueTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatQueueTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatQueueTransformPointGetter>(registry, "CombatQueueTransformPointGetter")
        .Component()
        .Refs("listPoints", &CombatQueueTransformPointGetter::listPoints);
}

}  // namespace CombatConstructionSystem
