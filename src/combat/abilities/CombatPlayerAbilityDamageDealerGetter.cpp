/*
 * Registers the getter that finds a damage dealer through a player ability, and ties the name
 * "playerAbility" to its reference.
 */
#include "combat/abilities/CombatPlayerAbilityDamageDealerGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatPlayerAbilityDamageDealerGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerAbilityDamageDealerGetter>(registry, "CombatPlayerAbilityDamageDealerGetter")
        .Component()
        .Ref("playerAbility", &CombatPlayerAbilityDamageDealerGetter::playerAbility);
}

}  // namespace CombatConstructionSystem
