/*
 * Binds the per-axis offset getter to its registry name: two point references and one offset
 * vector whose components are judged separately.
 */
#include "combat/points/CombatModifierTransformPointOffsetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatModifierTransformPointOffsetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatModifierTransformPointOffsetGetter>(registry, "CombatModifierTransformPointOffsetGetter")
        .Component()
        .Ref("point", &CombatModifierTransformPointOffsetGetter::point)
        .Ref("secondPoint", &CombatModifierTransformPointOffsetGetter::secondPoint)
        .Value("offset", &CombatModifierTransformPointOffsetGetter::offset);
}

}  // namespace CombatConstructionSystem
