/*
 * Turns touches on one ability button into events, haptic impulses and a hold timer. A press
 * starts the timer coroutine, which shows the ability's description once it runs out; a release,
 * StopHold, disabling or destruction stops it. A click raises the activation event whether or not
 * the button is ready, so the listener has to decide.
 */
#include "abilities/InGameActivateAbilityButton.h"

#include "abilities/AbilitiesInfoStorage.h"
#include "core/platform/TapticImpacter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void InGameActivateAbilityButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InGameActivateAbilityButton>("InGameActivateAbilityButton")
        .Field("holdDuration", &InGameActivateAbilityButton::holdDuration);
}

InGameActivateAbilityButton::Statics& InGameActivateAbilityButton::S() {
    return Engine::World::Current().Statics<InGameActivateAbilityButton>();
}

void InGameActivateAbilityButton::Haptic(int32_t strength) {
    if (const auto& hook = S().haptic) {
        hook(strength);
        return;
    }
    Core::TapticImpacter::TapticHit(strength);
}

void InGameActivateAbilityButton::OnClick() {
    if (!isReady_) ClickedWhileNotReady.Raise();
    Activated.Raise(abilityId_);
}

void InGameActivateAbilityButton::OnPress(bool pressed) {
    if (pressed) {
        // The flag guards the start, not the handle: the handle is emptied when a hold completes,
        // while the flag stays up, so repeated press calls start no second hold.
        if (!holdRoutineRunning_) {
            holdRoutineRunning_ = true;
            holdRoutine_ = StartCoroutine(HoldRoutine());
        }
        // isPressed_ still holds the previous state here, so a repeated press gives no second
        // impulse.
        if (!isPressed_ && isReady_) Haptic(kMediumImpact);
    } else {
        holdRoutineRunning_ = false;
        StopHoldRoutine();
        if (isPressed_ && isReady_) Haptic(kHeavyImpact);
    }
    isPressed_ = pressed;
}

void InGameActivateAbilityButton::StopHold() {
    holdRoutineRunning_ = false;
    StopHoldRoutine();
}

void InGameActivateAbilityButton::StopHoldRoutine() {
    if (holdRoutine_) StopCoroutine(holdRoutine_);
    holdRoutine_ = Engine::RoutineHandle();
}

Engine::Routine InGameActivateAbilityButton::HoldRoutine() {
    float progress = 0;
    for (;;) {
        // Tested before the frame's time is added: with a duration of 1 and frames of 0.4 s
        // progress reads 0.4, 0.8, 1.2, and the loop ends on the fourth pass.
        if (progress > 1) break;
        progress += Engine::Time::deltaTime() / (holdDuration > 0 ? holdDuration : 1.0f);
        co_await Engine::NextFrame{};
    }
    holdRoutine_ = Engine::RoutineHandle();
    const auto& s = world()->Statics<InGameActivateAbilityButton>();
    if (!s.matchReady || !s.matchReady()) co_return;
    const AbilitiesInfoStorage* storage = AbilitiesInfoStorage::Instance();
    const AbbilityDescription* info = storage ? storage->GetAbilityInfo(abilityId_) : nullptr;
    // Without a description (logged by the storage) the hold shows nothing.
    if (!info || !s.showNotification) co_return;
    s.showNotification(info->description, kDescriptionSeconds);
}

// The flag stays set until the next release, so a new press starts no hold before it.
void InGameActivateAbilityButton::OnDisable() {
    StopHoldRoutine();
}

void InGameActivateAbilityButton::OnDestroy() {
    StopHoldRoutine();
}

}  // namespace Quillory::Abilities
