/*
 * Runs a small state machine: executing it sorts the states and enters an initial one, Update then
 * drives the current state's logic and looks for a state to switch to, and a reset forgets the
 * current state until the next run.
 */
#include "combat/CombatStateControllerExecution.h"

#include <algorithm>

#include "combat/CombatBaseStateExecution.h"
#include "combat/CombatFields.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatStateControllerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatStateControllerExecution>(registry, "CombatStateControllerExecution")
        .Execution()
        .Refs("_states", &CombatStateControllerExecution::_states);
}

void CombatStateControllerExecution::StartStates() {
    // Lower numbers come first and ties keep their listed order; an empty reference counts as
    // priority 0.
    std::stable_sort(_states.begin(), _states.end(), [](const auto& a, const auto& b) {
        int32_t pa = a.Get() ? a.Get()->priority : 0, pb = b.Get() ? b.Get()->priority : 0;
        return pa < pb;
    });
    CombatBaseStateExecution* initial = nullptr;
    for (const auto& r : _states) {
        CombatBaseStateExecution* s = r.Get();
        if (!s) continue;
        // The first state found is the fallback and a flagged one overrides it; with several
        // flagged, the last in sorted order wins.
        if (!initial || s->firstState) initial = s;
    }
    if (!initial) return;  // no states: nothing to run
    started = true;
    ChangeState(initial);
}

void CombatStateControllerExecution::ChangeState(CombatBaseStateExecution* state) {
    Engine::Debug::Log("skr newState " + state->stateName);
    // The old state exits before the new one enters, and _currentState already names the new state
    // while EnterState runs.
    if (CombatBaseStateExecution* current = _currentState.Get()) current->ExitState();
    _currentState = state;
    state->EnterState();
    stateActive = true;
}

void CombatStateControllerExecution::Update() {
    if (stateActive) {
        if (CombatBaseStateExecution* current = _currentState.Get()) current->ExecuteLogic();
    }
    if (Engine::Time::frameCount() % 3 == 0 || !started) return;
    const auto states = _states;
    for (const auto& r : states) {
        CombatBaseStateExecution* s = r.Get();
        if (!s || !s->ConditionsMet()) continue;
        if (s != _currentState.Get()) ChangeState(s);
        // Ends at the first state whose conditions hold, even if it is the current one: with
        // priorities 1 and 2 both holding, 1 stays or takes over.
        break;
    }
}

void CombatStateControllerExecution::OnReset() {
    stateActive = false;
    started = false;
    _currentState.Reset();
}

}  // namespace CombatConstructionSystem
