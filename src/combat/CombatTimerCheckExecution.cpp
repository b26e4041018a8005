/*
 * Compares the time since the last reset with a limit at each run and invokes one of two events.
 */
#include "combat/CombatTimerCheckExecution.h"

#include "combat/CombatFields.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatTimerCheckExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTimerCheckExecution>(registry, "CombatTimerCheckExecution")
        .Execution()
        .Value("time", &CombatTimerCheckExecution::time)
        .Event("executionInTimer", &CombatTimerCheckExecution::executionInTimer)
        .Event("executionOutOfTimer", &CombatTimerCheckExecution::executionOutOfTimer);
}

void CombatTimerCheckExecution::OnReset() { startTime = Engine::Time::time(); }

void CombatTimerCheckExecution::OnExecute() {
    // The start time is -1 until the first reset, so a run before that invokes neither event.
    if (startTime < 0) return;
    // With time 3 and a reset at 10, a run at 13 is still in time and one at 13.5 is not.
    if (Engine::Time::time() - startTime <= time) {
        executionInTimer.Invoke(this, nullptr);
    } else {
        executionOutOfTimer.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
