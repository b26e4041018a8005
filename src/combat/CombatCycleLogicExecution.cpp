/*
 * Runs a repeating event as a coroutine. OnExecute starts or restarts Cycle, which waits the first
 * delay, fires and then pauses between rounds, while OnReset and OnDestroy stop it.
 */
#include "combat/CombatCycleLogicExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCycleLogicExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCycleLogicExecution>(registry, "CombatCycleLogicExecution")
        .Execution()
        .Value("callCount", &CombatCycleLogicExecution::callCount)
        .Value("firstDelay", &CombatCycleLogicExecution::firstDelay)
        .Value("timeBetweenCycles", &CombatCycleLogicExecution::timeBetweenCycles)
        .Value("dontRestartIfStarted", &CombatCycleLogicExecution::dontRestartIfStarted)
        .Event("eachCycleExecution", &CombatCycleLogicExecution::eachCycleExecution)
        .Event("finishExecution", &CombatCycleLogicExecution::finishExecution);
}

void CombatCycleLogicExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatExecution::Bind(unit, entity);
    stopped = true;
}

void CombatCycleLogicExecution::OnExecute() {
    if (cycleRoutine.IsRunning()) {
        if (dontRestartIfStarted) return;
        StopCoroutine(cycleRoutine);
    }
    // Must be cleared before Cycle runs, since Cycle quits at once while the flag is set, as Bind
    // and OnReset leave it.
    stopped = false;
    cycleRoutine = StartCoroutine(Cycle());
}

Engine::Routine CombatCycleLogicExecution::Cycle() {
    if (stopped) co_return;
    int32_t count = 0;
    if (firstDelay > 0) co_await Engine::WaitForSeconds(firstDelay);
    while (true) {
        eachCycleExecution.Invoke(this, nullptr);
        ++count;
        // The test follows the event, so at least one cycle fires: a callCount of 3 gives three
        // cycles, then the finish event at once, with no further pause.
        if (callCount >= 0 && count >= callCount) {
            finishExecution.Invoke(this, nullptr);
            co_return;
        }
        if (timeBetweenCycles > 0) {
            co_await Engine::WaitForSeconds(timeBetweenCycles);
        } else {
            // Without this yield, an endless cycle with no pause would never leave the loop.
            co_await Engine::NextFrame{};
        }
    }
}

void CombatCycleLogicExecution::OnReset() {
    stopped = true;
    if (cycleRoutine) StopCoroutine(cycleRoutine);
    cycleRoutine = Engine::RoutineHandle();
}

void CombatCycleLogicExecution::OnDestroy() {
    if (cycleRoutine) StopCoroutine(cycleRoutine);
}

}  // namespace CombatConstructionSystem
