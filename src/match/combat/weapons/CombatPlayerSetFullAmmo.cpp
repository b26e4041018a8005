/*
 * Fills a player's ammunition to the top, but only when that player is the local one. OnExecute
 * tries the getter's player first and turns to the unit's own player when the getter yields none
 * or one that is not local.
 */
#include "match/combat/weapons/CombatPlayerSetFullAmmo.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatPlayerAmmo.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"

namespace CombatConstructionSystem {

void CombatPlayerSetFullAmmo::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerSetFullAmmo>(registry, "CombatPlayerSetFullAmmo")
        .Execution()
        .Ref("playerDamagableGetter", &CombatPlayerSetFullAmmo::playerDamagableGetter);
}

void CombatPlayerSetFullAmmo::OnExecute() {
    Quillory::Match::PlayerBaseEntity* player = CombatPlayerAmmo::PlayerOf(playerDamagableGetter.Get());
    if (player && player->IsMine()) {
        if (auto* ammo = CombatPlayerAmmo::AmmoOf(player)) ammo->SetFull();
        // Returns even if no ammo controller was found, so a local getter player rules out the
        // unit's.
        return;
    }
    Quillory::Match::PlayerBaseEntity* unit = CombatPlayerAmmo::UnitPlayer(*this);
    if (unit && unit->IsMine()) {
        if (auto* ammo = CombatPlayerAmmo::AmmoOf(unit)) ammo->SetFull();
    }
}

}  // namespace CombatConstructionSystem
