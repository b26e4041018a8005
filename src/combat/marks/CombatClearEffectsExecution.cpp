/*
 * Finds a player target and clears the chosen kinds of effect from it through three separate
 * systems: dots, marks and buffs. Each flag is tested on its own, so any combination can be
 * cleared in one execution.
 */
#include "combat/marks/CombatClearEffectsExecution.h"

#include "abilities/BuffsManager.h"
#include "abilities/DotsController.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatClearEffectsExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatClearEffectsExecution>(registry, "CombatClearEffectsExecution")
        .Execution()
        .Value("needClearDots", &CombatClearEffectsExecution::needClearDots)
        .Value("needClearMarks", &CombatClearEffectsExecution::needClearMarks)
        .Value("needClearBuffs", &CombatClearEffectsExecution::needClearBuffs)
        .Ref("_damageableGetter", &CombatClearEffectsExecution::_damageableGetter);
}

void CombatClearEffectsExecution::OnExecute() {
    // The unit itself is the target only when no getter is set. A getter that returns null is not
    // replaced by the unit.
    IDamageable* d = _damageableGetter ? _damageableGetter->Get() : dynamic_cast<IDamageable*>(GetCombatUnit());
    auto* player = dynamic_cast<ICombatPlayerEntity*>(d);
    // The cast gives null both for a missing target and for one that is no player, so both end
    // here with nothing cleared.
    if (!player) return SubLogger().LogError("Player is null!");
    if (needClearDots) Quillory::Abilities::DotsController::Of(*world()).ClearDots(d);
    if (needClearMarks) {
        if (auto* marks = CombatEffectMarksController::Instance()) marks->ClearMarks(d);
    }
    if (needClearBuffs) {
        auto buffs = Quillory::Abilities::BuffsManager::Of(*world());
        buffs.ClearOwnUntaggedBuffs(player->PlayerId());
        auto* dealer = dynamic_cast<IDamageDealer*>(d);
        // The untagged buffs above are cleared on every client that runs this, but this call is
        // made only where the target is a dealer owned by the local client.
        if (dealer && dealer->IsMine()) buffs.ClearReceiverBuffs(player->PlayerId(), true);
    }
}

}  // namespace CombatConstructionSystem
