/*
 * Switches a player's invisibility on this client and works out whether the model is hidden
 * completely. Execute and reset share Apply(), which resolves the target through the getter,
 * gathers who is local and who is in the local team, and passes those facts to the pure function
 * FullHide().
 */
#include "combat/visibility/CombatSetInvisibleLocalExecution.h"

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatPlayerParts.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/visibility/ICombatPlayerInvisibility.h"
#include "combat/visuals/CombatTeamCheck.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatSetInvisibleLocalExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetInvisibleLocalExecution>(registry, "CombatSetInvisibleLocalExecution")
        .Execution()
        .Ref("damageaableGetter", &CombatSetInvisibleLocalExecution::damageaableGetter)
        .Value("state", &CombatSetInvisibleLocalExecution::state)
        .Value("invisibleForMe", &CombatSetInvisibleLocalExecution::invisibleForMe);
}

// With forMe, a local-team target is fully hidden; otherwise the body asks whether the target is
// local, the reset whether the own unit is. Without forMe, a local own unit always gives false,
// and any other gives true only for targets outside the local team: own unit remote and target a
// teammate gives false, target an enemy gives true.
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
    // Targets that are not players, or that have no invisibility view, are left untouched.
    if (!player || !view) return;
    CombatUnit* own = GetCombatUnit();
    // Without an own unit the caster counts as not local.
    const bool ownLocal = own && own->IsLocalPlayer();
    auto* targetUnit = dynamic_cast<CombatUnit*>(d);
    const bool targetLocal = (targetUnit && targetUnit->IsLocalPlayer()) || CombatTeamCheck::IsLocalPlayer(player);
    const bool fullHide = FullHide(invisibleForMe, reset, ownLocal, targetLocal, CombatTeamCheck::IsLocalTeam(player));
    // The reset negates state instead of restoring a saved one: state true sends true in the body
    // and false in the reset.
    view->SetInvisible(reset ? !state : state, fullHide);
}

void CombatSetInvisibleLocalExecution::OnExecute() { Apply(false); }
void CombatSetInvisibleLocalExecution::OnReset() { Apply(true); }

}  // namespace CombatConstructionSystem
