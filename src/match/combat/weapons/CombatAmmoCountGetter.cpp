/*
 * Finds a player, then that player's ammunition controller, and returns its count as a plain
 * number for other combat blocks.
 */
#include "match/combat/weapons/CombatAmmoCountGetter.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatPlayerAmmo.h"
#include "match/player/weapons/AmmoController.h"

namespace CombatConstructionSystem {

void CombatAmmoCountGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAmmoCountGetter>(registry, "CombatAmmoCountGetter")
        .Component()
        .Ref("_damageableGetter", &CombatAmmoCountGetter::_damageableGetter);
}

float CombatAmmoCountGetter::Get() {
    Quillory::Match::PlayerBaseEntity* player = CombatPlayerAmmo::PlayerOf(_damageableGetter.Get());
    // The own unit also steps in when a getter is set but yields something that is not a player.
    if (!player) player = CombatPlayerAmmo::UnitPlayer(*this);
    Quillory::Match::AmmoController* ammo = CombatPlayerAmmo::AmmoOf(player);
    return ammo ? ammo->CurrentAmmoCount() : 0.0f;
}

}  // namespace CombatConstructionSystem
