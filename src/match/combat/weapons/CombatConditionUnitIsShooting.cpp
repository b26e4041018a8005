/*
 * Binds the condition to its template name through the base condition's fields; the inversion is
 * done in Check.
 */
#include "match/combat/weapons/CombatConditionUnitIsShooting.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionUnitIsShooting::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionUnitIsShooting>(registry, "CombatConditionUnitIsShooting").BaseCondition();
}

}  // namespace CombatConstructionSystem
