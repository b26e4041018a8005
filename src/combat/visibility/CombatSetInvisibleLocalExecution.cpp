#include "combat/visibility/CombatSetInvisibleLocalExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatPlayerParts.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/visibility/ICombatPlayerInvisibility.h"
#include "combat/visuals/CombatTeamCheck.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

bool CombatSetInvisibleLocalExecution::FullHide(bool forMe, bool reset, bool ownUnitIsLocal, bool targetIsLocal,
                                                bool targetInLocalTeam) {
    if (forMe) return (reset ? ownUnitIsLocal : targetIsLocal) || targetInLocalTeam;
    return ownUnitIsLocal ? false : !targetInLocalTeam;
}

void CombatSetInvisibleLocalExecution::Apply(bool reset) {
    CombatDamageableGetter* getter = damageaableGetter.Get();
    IDamageable* d = getter ? getter->Get() : nullptr;
    auto* player = dynamic_cast<ICombatPlayerEntity*>(d);
    auto* view = CombatPlayerParts::Of<ICombatPlayerInvisibility>(d);
    if (!player || !view) return;
    CombatUnit* own = GetCombatUnit();
    const bool ownLocal = own && own->IsLocalPlayer();
    auto* targetUnit = dynamic_cast<CombatUnit*>(d);
    const bool targetLocal = (targetUnit && targetUnit->IsLocalPlayer()) || CombatTeamCheck::IsLocalPlayer(player);
    const bool fullHide = FullHide(invisibleForMe, reset, ownLocal, targetLocal, CombatTeamCheck::IsLocalTeam(player));
    view->SetInvisible(reset ? !state : state, fullHide);
}

void CombatSetInvisibleLocalExecution::OnExecute() { Apply(false); }
void CombatSetInvisibleLocalExecution::OnReset() { Apply(true); }

}  // namespace CombatConstructionSystem
