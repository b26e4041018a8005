/*
 * Registers the prop breaker as an execution with its getter, the haptic switch and the haptic
 * force, which is bound as an enum with the values 1, 2 and 3.
 */
#include "combat/damage/CombatInstaKillPropsExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatInstaKillPropsExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatInstaKillPropsExecution>(registry, "CombatInstaKillPropsExecution")
        .Execution()
        .Ref("damageableGetter", &CombatInstaKillPropsExecution::damageableGetter)
        .Value("needTapticFeedback", &CombatInstaKillPropsExecution::needTapticFeedback)
        .Enum("tapticForce", &CombatInstaKillPropsExecution::tapticForce, {1, 2, 3});
}

}  // namespace CombatConstructionSystem
