/*
 * Runs the tip banner as two coroutines around one shown_ flag. ShowTip hides the current tip and
 * starts ShowRoutine, which waits out the hide animation before it switches the container on; Hide
 * triggers that animation and FinishHideRoutine then switches the container off. lastHideTime_
 * links the two: an animated hide sets it and ShowRoutine measures its wait from it.
 */
#include "tutorial/TrainerTipsController.h"

#include "core/platform/TapticImpacter.h"
#include "modes/hud/InGameUI.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Label.h"

namespace Quillory {

namespace {
TrainerTipsController::Statics& S() { return Engine::World::Current().Statics<TrainerTipsController>(); }
}  // namespace

void TrainerTipsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TrainerTipsController>("TrainerTipsController")
        .Reference("tipContainer", &TrainerTipsController::tipContainer)
        .Reference("tipLabel", &TrainerTipsController::tipLabel)
        .Reference("effectAnimator", &TrainerTipsController::effectAnimator)
        .Field("animationTime", &TrainerTipsController::animationTime)
        .Field("hideDelay", &TrainerTipsController::hideDelay);
}

TrainerTipsController* TrainerTipsController::Instance() {
    // Checked before the cached banner, so without an in-match interface the answer is null even
    // if a banner exists.
    auto* ui = Hud::InGameUI::Instance();
    if (!ui) return nullptr;
    auto& s = S();
    if (!s.instance) {
        const auto tpl = Engine::Resources::Current().LoadTemplate(kTemplate);
        if (!tpl) return nullptr;
        auto* go = Engine::Resources::Current().Instantiate(*tpl, ui->parentForGameModeUI.Get());
        s.instance = go ? go->GetComponentInChildren<TrainerTipsController>(true) : nullptr;
    }
    return s.instance.Get();
}

TrainerTipsController* TrainerTipsController::Existing() { return S().instance.Get(); }

void TrainerTipsController::Awake() {
    if (auto* container = tipContainer.Get()) container->SetActive(false);
    // Taken once here: later changes to animationTime have no effect on the timing.
    animationDuration_ = animationTime;
}

void TrainerTipsController::ShowTip(const std::string& text) {
    Engine::Debug::LogError("SHOW TIP " + text);
    Core::TapticImpacter::TapticHit(kLightHaptic);
    pendingText_ = text;
    Hide(false);
    // Hide(false) returns early when no tip is shown, so a show still waiting has to be stopped
    // here; otherwise two show routines would run.
    if (showRoutine_) StopCoroutine(showRoutine_);
    showRoutine_ = StartCoroutine(ShowRoutine());
}

Engine::Routine TrainerTipsController::ShowRoutine() {
    if (lastHideTime_ >= 0.0f) {
        // With the default 0.7 and 0.4, a tip asked for 0.2 s after a hide waits 0.5 + 0.4 = 0.9
        // s. At 0.8 s the remainder is negative and the tip shows at once, without the delay.
        const float remaining = animationDuration_ - (Engine::Time::time() - lastHideTime_);
        if (remaining > 0.0f) co_await Engine::WaitForSeconds(remaining + hideDelay);
    }
    shown_ = true;
    if (auto* container = tipContainer.Get()) container->SetActive(true);
    if (auto* label = tipLabel.Get()) label->SetText(pendingText_);
    if (auto* animator = effectAnimator.Get()) animator->SetTrigger("show");
}

void TrainerTipsController::Hide(bool immediately) {
    if (immediately) {
        shown_ = false;
        if (auto* container = tipContainer.Get()) container->SetActive(false);
        if (showRoutine_) StopCoroutine(showRoutine_);
        showRoutine_ = {};
        if (hideRoutine_) StopCoroutine(hideRoutine_);
        hideRoutine_ = {};
    }
    // The immediate branch has cleared shown_ and ends here too, without touching lastHideTime_,
    // so the next tip doesn't wait on its account.
    if (!shown_) return;
    if (showRoutine_) StopCoroutine(showRoutine_);
    showRoutine_ = {};
    shown_ = false;
    lastHideTime_ = Engine::Time::time();
    if (auto* animator = effectAnimator.Get()) animator->SetTrigger("hide");
    if (hideRoutine_) StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(FinishHideRoutine());
}

// Our clips carry no property curves, so the banner leaves the screen when its hide animation
// would have ended, unless a new tip has shown in the meantime.
Engine::Routine TrainerTipsController::FinishHideRoutine() {
    co_await Engine::WaitForSeconds(animationDuration_);
    if (!shown_) {
        if (auto* container = tipContainer.Get()) container->SetActive(false);
    }
}

}  // namespace Quillory
