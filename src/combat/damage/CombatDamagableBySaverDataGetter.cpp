/*
 * Registers the getter with its one reference, the saver it reads from. Saving is done by the
 * saver's own execution.
 */
#include "combat/damage/CombatDamagableBySaverDataGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatDamagableBySaverDataGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableBySaverDataGetter>(registry, "CombatDamagableBySaverDataGetter")
        .Component()
        .Ref("combatDamagableSaver", &CombatDamagableBySaverDataGetter::combatDamagableSaver);
}

}  // namespace CombatConstructionSystem
