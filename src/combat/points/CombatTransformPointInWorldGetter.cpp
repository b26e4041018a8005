/*
 * Registers the fixed point getter with its single field, the coordinates that Point returns
 * unchanged.
 */
#include "combat/points/CombatTransformPointInWorldGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointInWorldGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointInWorldGetter>(registry, "CombatTransformPointInWorldGetter")
        .Component()
        .Value("point", &CombatTransformPointInWorldGetter::point);
}

}  // namespace CombatConstructionSystem
