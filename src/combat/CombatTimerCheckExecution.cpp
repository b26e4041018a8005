#include "combat/CombatTimerCheckExecution.h"

#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatTimerCheckExecution::OnReset() { startTime = Engine::Time::time(); }

void CombatTimerCheckExecution::OnExecute() {
    if (startTime < 0) return;
    if (Engine::Time::time() - startTime <= time) {
        executionInTimer.Invoke(this, nullptr);
    } else {
        executionOutOfTimer.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
