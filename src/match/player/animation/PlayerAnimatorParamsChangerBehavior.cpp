/*
 * Resets a list of boolean animator parameters at most once per entry into a state, guarded by a
 * flag that entering the state clears.
 */
#include "match/player/animation/PlayerAnimatorParamsChangerBehavior.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"

namespace Quillory::Match {

void PlayerAnimatorParamsChangerBehavior::OnStateEnter(Animation::Animator&,
                                                       const Animation::AnimatorStateInfo&, int32_t) {
    // Without this, a second visit to the state would find the flag still set and leave the
    // booleans as they are.
    endAnimationCalled = false;
}

void PlayerAnimatorParamsChangerBehavior::OnStateUpdate(Animation::Animator& animator,
                                                        const Animation::AnimatorStateInfo& info, int32_t) {
    if (endAnimationCalled || info.normalizedTime < info.length) return;
    endAnimationCalled = true;
    for (const auto& name : booleansResetOnEnd) animator.SetBool(name, false);
}

}  // namespace Quillory::Match
