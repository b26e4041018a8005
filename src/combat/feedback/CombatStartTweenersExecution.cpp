/*
 * Starts two separate lists of tweens, interface tweeners first and custom position tweens second,
 * and rewinds both on reset. The two types share no interface here, so each list has its own loop
 * and its own rewind call.
 */
#include "combat/feedback/CombatStartTweenersExecution.h"

#include "combat/CombatFields.h"
#include "platform/tween/UITweener.h"
#include "ui/effects/CustomTweenPosition.h"

namespace CombatConstructionSystem {

void CombatStartTweenersExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatStartTweenersExecution>(registry, "CombatStartTweenersExecution")
        .Execution()
        .Refs("tweeners", &CombatStartTweenersExecution::tweeners)
        .Refs("customTween", &CombatStartTweenersExecution::customTween)
        .Value("needResetToStart", &CombatStartTweenersExecution::needResetToStart);
}

void CombatStartTweenersExecution::OnExecute() {
    for (const auto& t : tweeners) {
        if (auto* tween = t.Get()) {
            // The rewind has to come before the play call. Without the flag a tween plays on from
            // wherever it stands.
            if (needResetToStart) tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    for (const auto& t : customTween) {
        if (auto* tween = t.Get()) {
            if (needResetToStart) tween->ResetToStart();
            tween->Play();
        }
    }
}

// Rewinds regardless of needResetToStart, which affects execution only.
void CombatStartTweenersExecution::OnReset() {
    for (const auto& t : tweeners) {
        if (auto* tween = t.Get()) tween->ResetToBeginning();
    }
    for (const auto& t : customTween) {
        if (auto* tween = t.Get()) tween->ResetToStart();
    }
}

}  // namespace CombatConstructionSystem
