/*
 * Registers the weapon point getter with its one field, the damageable getter that is expected to
 * supply the player.
 */
#include "combat/points/CombatTransformPointPlayerWeapon.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatTransformPointPlayerWeapon::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointPlayerWeapon>(registry, "CombatTransformPointPlayerWeapon")
        .Component()
        .Ref("damagablePlayerGetter", &CombatTransformPointPlayerWeapon::damagablePlayerGetter);
}

}  // namespace CombatConstructionSystem
