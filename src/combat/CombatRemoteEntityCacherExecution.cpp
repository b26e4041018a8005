/*
 * Looks up the unit's cacher on each run, overwrites its _entity and executes it at once; without
 * a unit or a matching cacher the run does nothing.
 */
#include "combat/CombatRemoteEntityCacherExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityCacherExecution.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatRemoteEntityCacherExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteEntityCacherExecution>(registry, "CombatRemoteEntityCacherExecution")
        .Execution()
        .Value("executionCombatId", &CombatRemoteEntityCacherExecution::executionCombatId)
        .Ref("_entityGetter", &CombatRemoteEntityCacherExecution::_entityGetter)
        .Ref("_entity", &CombatRemoteEntityCacherExecution::_entity);
}

void CombatRemoteEntityCacherExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    auto* cacher = unit ? unit->GetCombatComponent<CombatEntityCacherExecution>(executionCombatId) : nullptr;
    if (!cacher) return;
    CombatEntityGetter* g = _entityGetter.Get();
    // The getter wins whenever it is set: if it returns no entity, null is handed over and _entity
    // is not used. The assignment precedes Execute so that the run sees the new entity.
    cacher->_entity = g ? g->Entity() : _entity.Get();
    cacher->Execute(nullptr, nullptr);
}

}  // namespace CombatConstructionSystem
