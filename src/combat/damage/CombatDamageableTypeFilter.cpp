/*
 * Decides whether a damageable may pass: null first, then the team rules, then the kind. The team
 * rules can only reject, and both are skipped when there is no network owner. What gets past them
 * is judged by the flag of the first kind it matches, in the order own player, player, mob, prop.
 */
#include "combat/damage/CombatDamageableTypeFilter.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableKinds.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatDamageableTypeFilter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableTypeFilter>(registry, "CombatDamageableTypeFilter")
        .Component()
        .Value("myPlayer", &CombatDamageableTypeFilter::myPlayer)
        .Value("player", &CombatDamageableTypeFilter::player)
        .Value("mob", &CombatDamageableTypeFilter::mob)
        .Value("props", &CombatDamageableTypeFilter::props)
        .Value("onlyEnemies", &CombatDamageableTypeFilter::onlyEnemies)
        .Value("onlyMyTeam", &CombatDamageableTypeFilter::onlyMyTeam)
        .Value("_null", &CombatDamageableTypeFilter::_null);
}

bool CombatDamageableTypeFilter::Check(IDamageable* d) {
    if (!d) return _null;
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    if (onlyEnemies && owner && !d->IsCanBeDamaged(owner)) return false;
    ICombatPlayerEntity* asPlayer = CombatDamageableKinds::AsPlayer(d);
    // Only players are compared by team, so mobs and props get past this rule.
    if (onlyMyTeam && owner && asPlayer && asPlayer->PlayerTeam() != owner->CurrentTeam()) return false;
    bool mine = false;
    // Without a unit there is no owner to compare with, so a damageable that is itself the local
    // player's unit counts as the own player.
    if (!unit) {
        auto* u = dynamic_cast<CombatUnit*>(d);
        mine = u && u->IsLocalPlayer();
    } else if (owner) {
        mine = owner->Damageable() == d;
    }
    // This must come before the player test: with myPlayer false and player true, the own player
    // is rejected while other players pass.
    if (mine) return myPlayer;
    if (asPlayer) return player;
    if (CombatDamageableKinds::IsMob(d)) return mob;
    if (CombatDamageableKinds::IsProp(d)) return props;
    // A damageable of no known kind passes whatever the kind flags say.
    return true;
}

}  // namespace CombatConstructionSystem
