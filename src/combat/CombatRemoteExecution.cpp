/*
 * Resolves executionCombatId afresh at each run, in the getter's entity when a getter is set and
 * otherwise in the unit, then executes what it finds.
 */
#include "combat/CombatRemoteExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatRemoteExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteExecution>(registry, "CombatRemoteExecution")
        .Execution()
        .Ref("_entityGetter", &CombatRemoteExecution::_entityGetter)
        .Value("executionCombatId", &CombatRemoteExecution::executionCombatId);
}

void CombatRemoteExecution::OnExecute() {
    CombatExecution* target = nullptr;
    if (CombatEntityGetter* g = _entityGetter.Get()) {
        CombatEntity* e = g->Entity();
        // A getter without an entity ends the run here, so the unit's execution with the same id
        // is not run in its place.
        if (!e) return;
        target = e->GetCombatComponent<CombatExecution>(executionCombatId);
    } else if (CombatUnit* unit = GetCombatUnit()) {
        target = unit->GetCombatComponent<CombatExecution>(executionCombatId);
    }
    if (target) target->Execute(nullptr, nullptr);
}

}  // namespace CombatConstructionSystem
