/*
 * Answers questions of side by comparing against the local player entity, fetched from CombatLinks
 * on each call, so a missing local player makes all three checks false.
 */
#include "combat/visuals/CombatTeamCheck.h"

#include "combat/CombatLinks.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

bool CombatTeamCheck::IsFriendly(CombatUnit* unit) {
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    ICombatPlayerEntity* local = CombatLinks::LocalPlayerEntity();
    return owner && local && owner->CurrentTeam() == local->PlayerTeam();
}

bool CombatTeamCheck::IsLocalTeam(const ICombatPlayerEntity* player) {
    ICombatPlayerEntity* local = CombatLinks::LocalPlayerEntity();
    return player && local && player->PlayerTeam() == local->PlayerTeam();
}

bool CombatTeamCheck::IsLocalPlayer(const ICombatPlayerEntity* player) {
    // Compares identity, not team; the null test keeps a null player from matching an absent local
    // player.
    return player && player == CombatLinks::LocalPlayerEntity();
}

}  // namespace CombatConstructionSystem
