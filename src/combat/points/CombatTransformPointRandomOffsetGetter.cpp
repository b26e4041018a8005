/*
 * Registers the random offset getter: the base point, the getter whose rotation orients the
 * offset, the two corners of the offset range and the scale applied after the draw.
 */
#include "combat/points/CombatTransformPointRandomOffsetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointRandomOffsetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointRandomOffsetGetter>(registry, "CombatTransformPointRandomOffsetGetter")
        .Component()
        .Ref("basePoint", &CombatTransformPointRandomOffsetGetter::basePoint)
        .Ref("spacePoint", &CombatTransformPointRandomOffsetGetter::spacePoint)
        .Value("fromOffset", &CombatTransformPointRandomOffsetGetter::fromOffset)
        .Value("toOffset", &CombatTransformPointRandomOffsetGetter::toOffset)
        .Value("offsetMultiplier", &CombatTransformPointRandomOffsetGetter::offsetMultiplier);
}

}  // namespace CombatConstructionSystem
