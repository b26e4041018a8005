/*
 * Asks a getter for an animator at each run and plays the configured state on it.
 */
#include "combat/feedback/CombatPlayAnimationExecution.h"

#include "combat/CombatFields.h"
#include "combat/feedback/CombatAnimatorGetter.h"
#include "platform/animation/Animator.h"

namespace CombatConstructionSystem {

void CombatPlayAnimationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayAnimationExecution>(registry, "CombatPlayAnimationExecution")
        .Execution()
        .Ref("_animatorGetter", &CombatPlayAnimationExecution::_animatorGetter)
        .Value("stateName", &CombatPlayAnimationExecution::stateName);
}

void CombatPlayAnimationExecution::OnExecute() {
    CombatAnimatorGetter* getter = _animatorGetter.Get();
    if (!getter) {
        // A missing getter is reported as an error, while a getter that yields no animator ends
        // the run silently, as there is simply nothing to play on.
        SubLogger().LogError("_animatorGetter is null!");
        return;
    }
    if (Animation::Animator* animator = getter->Get()) animator->Play(stateName);
}

}  // namespace CombatConstructionSystem
