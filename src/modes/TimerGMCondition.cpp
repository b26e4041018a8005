/*
 * Counts down whole seconds in a routine on the shared runner and reports the condition met at the
 * end. Deactivation and destruction both stop the routine through countdown_.
 */
#include "modes/TimerGMCondition.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Modes {

void TimerGMCondition::Activate() {
    BaseGameModeCondition::Activate();
    countdown_ = Core::CoroutineRunner::Start(Countdown());
}

void TimerGMCondition::Deactivate() {
    BaseGameModeCondition::Deactivate();
    if (countdown_.IsRunning()) Core::CoroutineRunner::Stop(countdown_);
    countdown_ = Engine::RoutineHandle();
}

// The countdown would outlive the object on the shared runner and then touch freed memory.
void TimerGMCondition::OnDestroy() {
    if (countdown_.IsRunning()) Core::CoroutineRunner::Stop(countdown_);
    countdown_ = Engine::RoutineHandle();
}

Engine::Routine TimerGMCondition::Countdown() {
    const Engine::WaitForSeconds* second = Core::CoroutineRunner::GetWait(1.0f);
    // With timer 10 this starts at 11 and drops before each wait, so Remaining reads 10 in the
    // first second and 0 in the last.
    Remaining = timer + 1;
    while (Remaining >= 1) {
        --Remaining;
        co_await second;
    }
    // Cleared before SetMet, so a Deactivate reached from there finds no countdown to stop.
    countdown_ = Engine::RoutineHandle();
    SetMet();
}

void TimerGMCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TimerGMCondition>("TimerGMCondition").Field("timer", &TimerGMCondition::timer);
}

}  // namespace Quillory::Modes
