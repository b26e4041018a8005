/*
 * Registers the saver as an execution with the getter it reads. The saved damageable itself is not
 * a registered field.
 */
#include "combat/damage/CombatDamagableSaver.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamagableSaver::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableSaver>(registry, "CombatDamagableSaver")
        .Execution()
        .Ref("combatDamageableGetter", &CombatDamagableSaver::combatDamageableGetter);
}

}  // namespace CombatConstructionSystem
