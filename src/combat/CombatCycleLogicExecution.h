/*
 * Declares the repeating execution together with the handle of its single coroutine, through which
 * it is queried, restarted and stopped.
 */
#pragma once
#include <cstdint>

#include "combat/CombatExecution.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Fires its cycle event a number of times (−1: without end) with delays, then "FinishCycle".
class CombatCycleLogicExecution : public CombatExecution {
public:
    int32_t callCount = -1;
    float firstDelay = 0;
    float timeBetweenCycles = 0;
    // Matters only while the coroutine runs: a run arriving then is ignored instead of starting
    // over. After the last cycle, a new run starts a fresh count.
    bool dontRestartIfStarted = false;
    CombatEventExecution eachCycleExecution{"CycleExecution"};
    CombatEventExecution finishExecution{"FinishCycle"};

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    bool IsCycling() const { return cycleRoutine.IsRunning(); }
    void OnDestroy() override;

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    Engine::Routine Cycle();

    Engine::RoutineHandle cycleRoutine;
    bool stopped = false;
};

}  // namespace CombatConstructionSystem
