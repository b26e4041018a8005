/*
 * Writes the configured entity reference to one of two stores when the execution runs.
 */
#include "combat/CombatEntityCacherExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityCacheContainer.h"
#include "combat/CombatEntityListCacheContainer.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityCacherExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityCacherExecution>(registry, "CombatEntityCacherExecution")
        .Execution()
        .Ref("_container", &CombatEntityCacherExecution::_container)
        .Ref("_listCacheContainer", &CombatEntityCacherExecution::_listCacheContainer)
        .Ref("_entity", &CombatEntityCacherExecution::_entity);
}

void CombatEntityCacherExecution::OnExecute() {
    // The single container wins: the list is used only when no container is set. An empty _entity
    // is passed on as null, which clears what the container held.
    if (CombatEntityCacheContainer* c = _container.Get()) {
        c->Set(_entity.Get());
    } else if (CombatEntityListCacheContainer* list = _listCacheContainer.Get()) {
        list->Append(_entity.Get());
    }
}

}  // namespace CombatConstructionSystem
