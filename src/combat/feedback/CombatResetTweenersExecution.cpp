#include "combat/feedback/CombatResetTweenersExecution.h"

#include "platform/tween/UITweener.h"

namespace CombatConstructionSystem {

void CombatResetTweenersExecution::OnExecute() {
    for (const auto& t : tweeners) {
        if (auto* tween = t.Get()) tween->ResetToBeginning();
    }
}

}  // namespace CombatConstructionSystem
