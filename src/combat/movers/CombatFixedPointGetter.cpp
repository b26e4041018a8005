/*
 * Registers a getter whose answer is a stored vector, with that vector exposed as a template
 * value.
 */
#include "combat/movers/CombatFixedPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatFixedPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatFixedPointGetter>(registry, "CombatFixedPointGetter")
        .Component()
        .Value("point", &CombatFixedPointGetter::point);
}

}  // namespace CombatConstructionSystem
