/*
 * Raises one event when an ability switches on, at once or after a delay, and another when it
 * switches off. The pending flag and the coroutine handle let Deactivate cancel an activation
 * still waiting.
 */
#include "combat/abilities/CombatAbilityComponentMediator.h"

#include "combat/CombatFields.h"
#include "core/singletons/CoroutineRunner.h"

namespace CombatConstructionSystem {

void CombatAbilityComponentMediator::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAbilityComponentMediator>(registry, "CombatAbilityComponentMediator")
        .Value("activationDelay", &CombatAbilityComponentMediator::activationDelay)
        .Event("activateAbilityExecution", &CombatAbilityComponentMediator::activateAbilityExecution)
        .Event("deactivateAbilityExecution", &CombatAbilityComponentMediator::deactivateAbilityExecution);
}

void CombatAbilityComponentMediator::Activate() {
    if (activationDelay == 0) {
        activateAbilityExecution.Invoke(nullptr, nullptr);
        return;
    }
    // A second Activate during the wait restarts the delay, so the event is not raised twice.
    StopCoroutine(pendingHandle);
    pending = true;
    pendingHandle = StartCoroutine(DelayedActivation());
}

Engine::Routine CombatAbilityComponentMediator::DelayedActivation() {
    co_await Core::CoroutineRunner::GetWait(activationDelay);
    // Cleared before the event, so a handler that calls Deactivate does not stop the coroutine it
    // is running in.
    pending = false;
    activateAbilityExecution.Invoke(nullptr, nullptr);
}

void CombatAbilityComponentMediator::Deactivate() {
    if (pending) {
        StopCoroutine(pendingHandle);
        pending = false;
    }
    // Raised even when the activation was cancelled before its own event.
    deactivateAbilityExecution.Invoke(nullptr, nullptr);
}

}  // namespace CombatConstructionSystem
