/*
 * Resolves the player and its ammunition controller, then raises one of two events. If no player
 * or controller is found, or the player is not this client's, neither event is raised.
 */
#include "match/combat/weapons/CombatAmmoEmptyChecker.h"

#include "combat/CombatFields.h"
#include "match/combat/weapons/CombatPlayerAmmo.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/AmmoController.h"

namespace CombatConstructionSystem {

void CombatAmmoEmptyChecker::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAmmoEmptyChecker>(registry, "CombatAmmoEmptyChecker")
        .Execution()
        .Value("checkByHaveAmmoForShoot", &CombatAmmoEmptyChecker::checkByHaveAmmoForShoot)
        .Ref("playerDamagableGetter", &CombatAmmoEmptyChecker::playerDamagableGetter)
        .Event("onDetectedEmptyAmmoExecution", &CombatAmmoEmptyChecker::onDetectedEmptyAmmoExecution)
        .Event("onDetectedHasAmmoExecution", &CombatAmmoEmptyChecker::onDetectedHasAmmoExecution);
}

void CombatAmmoEmptyChecker::OnExecute() {
    Quillory::Match::PlayerBaseEntity* player = CombatPlayerAmmo::PlayerOf(playerDamagableGetter.Get());
    if (!player || !player->IsMine()) return;
    Quillory::Match::AmmoController* ammo = CombatPlayerAmmo::AmmoOf(player);
    if (!ammo) return;
    // By default the controller decides through CanShoot. With checkByHaveAmmoForShoot off the
    // bare count decides: 1 leads to the has-ammo event, 0 to the empty one.
    const bool has = checkByHaveAmmoForShoot ? ammo->CanShoot() : ammo->CurrentAmmoCount() > 0;
    (has ? onDetectedHasAmmoExecution : onDetectedEmptyAmmoExecution).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
