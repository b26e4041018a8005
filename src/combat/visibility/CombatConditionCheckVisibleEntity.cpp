#include "combat/visibility/CombatConditionCheckVisibleEntity.h"

#include "combat/CombatBoolGetter.h"
#include "combat/CombatEntity.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatConditionCheckVisibleEntity::OnExecute() {
    CombatEntity* e = entity.Get();
    CombatBoolGetter* g = boolGetter.Get();
    const bool entityActive = e && e->gameObject()->activeInHierarchy();
    bool success;
    if (Visible) {
        success = (entityActive && e->enabled()) || (g && g->Get());
    } else {
        success = !entityActive && !(g && g->Get());
    }
    (success ? OnSuccess : OnFail).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
