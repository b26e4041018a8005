/*
 * Switches a rotating trap on and off through two coroutines that share switch_, so starting one
 * ends the other. Both work in stages: the rotation starts before the damage does, and it runs on
 * for a while after the trap is switched off.
 */
#include "match/world/traps/SpinnerActiveSceneTrap.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenPosition.h"

namespace Quillory::Match {

void SpinnerActiveSceneTrap::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SpinnerActiveSceneTrap>("SpinnerActiveSceneTrap");
    ActiveFields(b);
    b.Setter("moveTweener", Quillory::UI::RefList(&SpinnerActiveSceneTrap::moveTweener))
        .Reference("trapRotator", &SpinnerActiveSceneTrap::trapRotator)
        .Field("damageMulti", &SpinnerActiveSceneTrap::damageMulti)
        .Field("timeBeforeActivation", &SpinnerActiveSceneTrap::timeBeforeActivation);
}

bool SpinnerActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    // When the base class refuses, a switch-off in progress carries on to its end.
    if (!BaseActiveSceneTrap::Activate(entity)) return false;
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOn());
    return true;
}

void SpinnerActiveSceneTrap::Deactivate() {
    BaseActiveSceneTrap::Deactivate();
    StopCoroutine(switch_);
    switch_ = StartCoroutine(SwitchOff());
}

Engine::Routine SpinnerActiveSceneTrap::SwitchOn() {
    IsDamaging = false;
    // The turning shows that the trap is armed before it can hurt. With timeBeforeActivation at
    // 1.0, damage follows 1.0 + 0.4 = 1.4 s later.
    if (auto* r = trapRotator.Get()) r->SetEnabled(true);
    co_await Engine::WaitForSeconds(timeBeforeActivation);
    co_await Engine::WaitForSeconds(kArmingStep);
    for (const auto& t : moveTweener) {
        if (auto* tw = t.Get()) {
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    }
    IsDamaging = true;
}

Engine::Routine SpinnerActiveSceneTrap::SwitchOff() {
    // The two waits keep the rotator enabled for 0.8 s, and IsDamaging is not touched here until
    // they are over.
    co_await Engine::WaitForSeconds(kSwitchOffStep);
    co_await Engine::WaitForSeconds(kSwitchOffStep);
    if (auto* r = trapRotator.Get()) r->SetEnabled(false);
    IsDamaging = false;
    for (const auto& t : moveTweener) {
        // The tweeners are disabled where they are, not played back; the next SwitchOn rewinds
        // them.
        if (auto* tw = t.Get()) tw->SetEnabled(false);
    }
}

void SpinnerActiveSceneTrap::Collect() {
    moveTweener.clear();
    for (auto* t : gameObject()->GetComponentsInChildren<Tweening::TweenPosition>(true)) moveTweener.emplace_back(t);
}

void SpinnerActiveSceneTrap::OnDestroy() {
    // Stopped before the base teardown, so no pending stage resumes on a trap being destroyed.
    StopCoroutine(switch_);
    BaseActiveSceneTrap::OnDestroy();
}

}  // namespace Quillory::Match
