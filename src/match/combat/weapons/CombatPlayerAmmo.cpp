/*
 * Gives the ammunition blocks one path from a damageable, getter or component to a player, then to
 * its local entity and ammunition controller. Each step accepts the null of the step before, so
 * callers can chain them and test just the last result.
 */
#include "match/combat/weapons/CombatPlayerAmmo.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatUnit.h"
#include "match/player/control/LocalPlayerEntity.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

using Quillory::Match::PlayerBaseEntity;

PlayerBaseEntity* CombatPlayerAmmo::PlayerOf(IDamageable* damageable) {
    // A null pointer casts to null, so a getter that finds nothing needs no extra check.
    return dynamic_cast<PlayerBaseEntity*>(damageable);
}

PlayerBaseEntity* CombatPlayerAmmo::PlayerOf(CombatDamageableGetter* getter) {
    return getter ? PlayerOf(getter->Get()) : nullptr;
}

PlayerBaseEntity* CombatPlayerAmmo::UnitPlayer(const CombatComponent& component) {
    return dynamic_cast<PlayerBaseEntity*>(component.GetCombatUnit());
}

Quillory::Match::LocalPlayerEntity* CombatPlayerAmmo::LocalEntityOf(PlayerBaseEntity* player) {
    return player ? player->GetComponent<Quillory::Match::LocalPlayerEntity>() : nullptr;
}

Quillory::Match::AmmoController* CombatPlayerAmmo::AmmoOf(PlayerBaseEntity* player) {
    Quillory::Match::LocalPlayerEntity* local = LocalEntityOf(player);
    return local ? local->ammo.Get() : nullptr;
}

bool CombatPlayerAmmo::UnitIsMine(const CombatComponent& component) {
    CombatUnit* unit = component.GetCombatUnit();
    // Ownership is asked of the unit's network owner; without a unit or an owner the answer is
    // false.
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    return owner && owner->IsMine();
}

}  // namespace CombatConstructionSystem
