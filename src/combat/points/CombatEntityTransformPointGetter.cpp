/*
 * Binds the entity point getter to its registry name, with the entity getter as its single
 * reference.
 */
#include "combat/points/CombatEntityTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityTransformPointGetter>(registry, "CombatEntityTransformPointGetter")
        .Component()
        .Ref("entityGetter", &CombatEntityTransformPointGetter::entityGetter);
}

}  // namespace CombatConstructionSystem
