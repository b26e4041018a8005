/*
 * Registers the combat ban execution and ties its getter and ban time to the names
 * "damageableGetter" and "banTime".
 */
#include "combat/damage/CombatBanExcecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatBanExcecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBanExcecution>(registry, "CombatBanExcecution")
        .Execution()
        .Ref("damageableGetter", &CombatBanExcecution::damageableGetter)
        .Value("banTime", &CombatBanExcecution::banTime);
}

}  // namespace CombatConstructionSystem
