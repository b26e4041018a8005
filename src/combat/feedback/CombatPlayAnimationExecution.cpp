#include "combat/feedback/CombatPlayAnimationExecution.h"

#include "combat/feedback/CombatAnimatorGetter.h"
#include "platform/animation/Animator.h"

namespace CombatConstructionSystem {

void CombatPlayAnimationExecution::OnExecute() {
    CombatAnimatorGetter* getter = _animatorGetter.Get();
    if (!getter) {
        SubLogger().LogError("_animatorGetter is null!");
        return;
    }
    if (Animation::Animator* animator = getter->Get()) animator->Play(stateName);
}

}  // namespace CombatConstructionSystem
