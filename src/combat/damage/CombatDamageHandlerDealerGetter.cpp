/*
 * Registers the dealer getter as a Component with one field, the damageHandler reference that Get
 * takes its dealer from.
 */
#include "combat/damage/CombatDamageHandlerDealerGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamageHandlerDealerGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageHandlerDealerGetter>(registry, "CombatDamageHandlerDealerGetter")
        .Component()
        .Ref("damageHandler", &CombatDamageHandlerDealerGetter::damageHandler);
}

}  // namespace CombatConstructionSystem
