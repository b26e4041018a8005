/*
 * Registers the getter as a plain component with one reference, the source of the player whose aim
 * target it returns. The cast memos are left out.
 */
#include "combat/damage/CombatCurrentDamagableTargetGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCurrentDamagableTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCurrentDamagableTargetGetter>(registry, "CombatCurrentDamagableTargetGetter")
        .Component()
        .Ref("playerDamagableGetter", &CombatCurrentDamagableTargetGetter::playerDamagableGetter);
}

}  // namespace CombatConstructionSystem
