/*
 * Registers the single reference to a mark handler from which the getter reads its target.
 */
#include "combat/marks/CombatEffectMarkDamagableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEffectMarkDamagableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarkDamagableGetter>(registry, "CombatEffectMarkDamagableGetter")
        .Component()
        .Ref("_combatEffectMarkHandler", &CombatEffectMarkDamagableGetter::_combatEffectMarkHandler);
}

}  // namespace CombatConstructionSystem
