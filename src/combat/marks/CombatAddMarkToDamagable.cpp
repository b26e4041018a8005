/*
 * Resolves a target and a mark definition by name, then hands a new EffectMark to the marks
 * controller. Bind prepares the time parameter, and OnExecute goes through its checks in order
 * before anything is added.
 */
#include "combat/marks/CombatAddMarkToDamagable.h"

#include <stdexcept>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/PropEntity.h"

namespace CombatConstructionSystem {

void CombatAddMarkToDamagable::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAddMarkToDamagable>(registry, "CombatAddMarkToDamagable")
        .Execution()
        .Ref("targetDamagable", &CombatAddMarkToDamagable::targetDamagable)
        .Value("markType", &CombatAddMarkToDamagable::markType)
        .Value("activeTime", &CombatAddMarkToDamagable::activeTime)
        .Param("activeTimeParameter", &CombatAddMarkToDamagable::activeTimeParameter);
}

void CombatAddMarkToDamagable::Bind(CombatUnit* unit, CombatEntity* entity) {
    // The base binding runs first, so the parameter is initialised against an execution that is
    // already bound.
    CombatExecution::Bind(unit, entity);
    activeTimeParameter.Initialize(this);
}

void CombatAddMarkToDamagable::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // Only the client that owns the dealer goes on, which keeps other clients from adding the same
    // mark again.
    if (!owner || !owner->IsMine()) return;
    // With no getter set the dealer marks itself. A getter that is set but finds nothing does not
    // fall back to that.
    IDamageable* target = targetDamagable ? targetDamagable->Get() : owner->Damageable();
    // Props never receive marks.
    if (!target || dynamic_cast<Quillory::Match::PropEntity*>(target)) return;
    CombactEffectMarksListSO* list = CombactEffectMarksListSO::Instance();
    const MarkInfo* info = list ? list->GetMark(markType) : nullptr;
    // The execution guard logs it and nothing is sent.
    if (!info) throw std::runtime_error("Unknown effect mark " + markType);
    // A positive activeTime wins, so 2.5 is used directly, while 0 or the default -1 defers to the
    // parameter.
    const double time = activeTime > 0 ? activeTime : activeTimeParameter.Value();
    if (auto* marks = CombatEffectMarksController::Instance()) {
        marks->AddMark(target, owner, EffectMark(markType, time, info->combatEffectType, info->synchViaServer));
    }
}

}  // namespace CombatConstructionSystem
