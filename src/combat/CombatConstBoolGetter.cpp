/*
 * Registers the getter with its answer as a plain value field, so the answer can be set as data.
 */
#include "combat/CombatConstBoolGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConstBoolGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConstBoolGetter>(registry, "CombatConstBoolGetter")
        .Component()
        .Value("Value", &CombatConstBoolGetter::Value);
}

}  // namespace CombatConstructionSystem
