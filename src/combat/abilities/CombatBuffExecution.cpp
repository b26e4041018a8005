/*
 * Applies a configured buff to a damageable and takes it back on reset. OnExecute runs its body
 * only for the network owner, resolves the target, fills a Buff from the fields and parameters,
 * and keeps the id that BuffsManager returns; with `checkNeedAddMark` it also adds an effect mark.
 * OnReset hands the kept ids back to the manager and removes the mark. Both find their target
 * through BuffTarget, and the tag text is turned into an index by CombatBuffTagsStorager.
 */
#include "combat/abilities/CombatBuffExecution.h"

#include "abilities/Buff.h"
#include "abilities/BuffsManager.h"
#include "abilities/IBuffReceiver.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/abilities/CombatBuffTagsStorager.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/EffectMark.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatBuffExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBuffExecution>(registry, "CombatBuffExecution")
        .Execution()
        .Ref("damageableGetter", &CombatBuffExecution::damageableGetter)
        .Enum("buffType", &CombatBuffExecution::buffType, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        .Param("multiplier", &CombatBuffExecution::multiplier)
        .Value("allowStackingSelf", &CombatBuffExecution::allowStackingSelf)
        .Value("isTemporary", &CombatBuffExecution::isTemporary)
        .Param("actionTime", &CombatBuffExecution::actionTime)
        .Value("buffTag", &CombatBuffExecution::buffTag)
        .Value("checkNeedAddMark", &CombatBuffExecution::checkNeedAddMark)
        .Value("checkTime", &CombatBuffExecution::checkTime)
        .Value("markType", &CombatBuffExecution::markType);
}

// The base class is bound first, then both parameters are tied to this execution; OnExecute reads
// them through Value().
void CombatBuffExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    multiplier.Initialize(this);
    actionTime.Initialize(this);
}

// The getter's damageable wins. A missing getter, or one that yields null, falls back to the
// damageable of the unit's network owner, so the buff lands on the owner by default. The result is
// null when there is no unit, no owner or no damageable on the owner.
IDamageable* CombatBuffExecution::BuffTarget() {
    if (CombatDamageableGetter* g = damageableGetter.Get()) {
        if (IDamageable* d = g->Get()) return d;
    }
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    return owner ? owner->Damageable() : nullptr;
}

void CombatBuffExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // Other clients stop here, so a buff is applied once, by the client that owns the dealer.
    if (!owner || !owner->IsMine()) return;
    // The identifier becomes the buff's id below, so a negative one, meaning none was assigned, is
    // refused before anything is applied.
    if (Identifier() < 0) {
        SubLogger().LogError("Can't execute Buff without component ID. Please re-save asset to assign ID.");
        return;
    }
    IDamageable* target = BuffTarget();
    auto* receiver = dynamic_cast<Quillory::Abilities::IBuffReceiver*>(target);
    // A null target fails the cast as well. Leaving here also skips the mark, so a target that
    // can't receive buffs gets neither.
    if (!receiver) return;
    Quillory::Abilities::Buff buff;
    buff.buffType = buffType;
    buff.allowStackingSelf = allowStackingSelf;
    buff.isTemporary = isTemporary;
    // All runs of this execution share one buffID: identifier 42 gives "42" each time. The ids
    // kept in `appliedBuffIds` are separate and come from the manager.
    buff.buffID = std::to_string(Identifier());
    buff.multiplier = multiplier.Value();
    buff.actionTime = actionTime.Value();
    // An empty tag doesn't touch the storager, so nothing is loaded for it. The index is -1 for an
    // empty tag, an unavailable storager or a name it doesn't list.
    auto* tags = buffTag.empty() ? nullptr : Quillory::Buffs::CombatBuffTagsStorager::Instance();
    buff.indexTag = tags ? tags->IndexOfTag(buffTag) : -1;
    appliedBuffIds.push_back(Quillory::Abilities::BuffsManager::Of(Engine::World::Current()).ApplyBuff(receiver, buff));
    if (checkNeedAddMark) {
        CombatEffectMarksController* marks = CombatEffectMarksController::Instance();
        // The mark lasts as long as the buff only with `checkTime` set and a duration of at least
        // 0. An actionTime of 5 gives 5 with `checkTime` and 0 without it; an actionTime of -1
        // gives 0 either way.
        const float time = checkTime && buff.actionTime >= 0 ? buff.actionTime : 0;
        CombactEffectMarksListSO* list = CombactEffectMarksListSO::Instance();
        const MarkInfo* info = list ? list->GetMark(markType) : nullptr;
        if (marks && info) {
            marks->AddMark(target, owner, EffectMark(markType, time, info->combatEffectType, info->synchViaServer));
        } else {
            // The buff has been applied by now and stays; only the mark is left out.
            SubLogger().LogError("Unknown effect mark " + markType + ": not added");
        }
    }
}

void CombatBuffExecution::OnReset() {
    auto manager = Quillory::Abilities::BuffsManager::Of(Engine::World::Current());
    // Each execution since the last reset added one id, so repeated runs are all undone here.
    // Clearing the list keeps a second reset from removing the same ids again.
    for (int32_t id : appliedBuffIds) manager.RemoveBuff(id);
    appliedBuffIds.clear();
    if (!checkNeedAddMark) return;
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    IDamageable* target = BuffTarget();
    if (CombatEffectMarksController* marks = CombatEffectMarksController::Instance(); marks && target) {
        marks->RemoveMark(target, owner, markType);
    }
}

}  // namespace CombatConstructionSystem
