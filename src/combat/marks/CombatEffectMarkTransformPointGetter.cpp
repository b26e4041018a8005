/*
 * Ties the getter's mark handler reference to its template field, so the handler that PointNode
 * asks is set from template data and not in code.
 */
#include "combat/marks/CombatEffectMarkTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEffectMarkTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarkTransformPointGetter>(registry, "CombatEffectMarkTransformPointGetter")
        .Component()
        .Ref("_combatEffectMarkHandler", &CombatEffectMarkTransformPointGetter::_combatEffectMarkHandler);
}

}  // namespace CombatConstructionSystem
