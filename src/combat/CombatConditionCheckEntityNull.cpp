#include "combat/CombatConditionCheckEntityNull.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"

namespace CombatConstructionSystem {

void CombatConditionCheckEntityNull::OnExecute() {
    bool present = static_cast<bool>(entity);
    if (!present) {
        CombatEntityGetter* g = entityGetter.Get();
        present = g && g->Entity();
    }
    bool success = IsNull ? !present : present;
    (success ? OnSuccess : OnFail).Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
