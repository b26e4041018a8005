/*
 * Registers the offset getter: the base point, the optional getter whose rotation orients the
 * offset, the offset itself and the scale applied to it.
 */
#include "combat/points/CombatTransformPointOffsetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointOffsetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointOffsetGetter>(registry, "CombatTransformPointOffsetGetter")
        .Component()
        .Ref("basePoint", &CombatTransformPointOffsetGetter::basePoint)
        .Ref("spaceTransformPoint", &CombatTransformPointOffsetGetter::spaceTransformPoint)
        .Value("offset", &CombatTransformPointOffsetGetter::offset)
        .Value("offsetMultiplier", &CombatTransformPointOffsetGetter::offsetMultiplier);
}

}  // namespace CombatConstructionSystem
