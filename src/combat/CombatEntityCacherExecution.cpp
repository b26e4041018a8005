#include "combat/CombatEntityCacherExecution.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityCacheContainer.h"
#include "combat/CombatEntityListCacheContainer.h"

namespace CombatConstructionSystem {

void CombatEntityCacherExecution::OnExecute() {
    if (CombatEntityCacheContainer* c = _container.Get()) {
        c->Set(_entity.Get());
    } else if (CombatEntityListCacheContainer* list = _listCacheContainer.Get()) {
        list->Append(_entity.Get());
    }
}

}  // namespace CombatConstructionSystem
