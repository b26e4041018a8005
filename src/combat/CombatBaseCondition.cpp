/*
 * Registers the condition's getter reference and its modifier, whose list {0, 1} matches the enum
 * values Straight and Not.
 */
#include "combat/CombatBaseCondition.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBaseCondition::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBaseCondition>(registry, "CombatBaseCondition")
        .Component()
        .Enum("notModificator", &CombatBaseCondition::notModificator, {0, 1})
        .Ref("boolGetter", &CombatBaseCondition::boolGetter);
}

}  // namespace CombatConstructionSystem
