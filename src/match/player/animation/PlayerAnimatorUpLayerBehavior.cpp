/*
 * Publishes the upper layer's state by copying the number set on this behaviour into an animator
 * integer at each state entry.
 */
#include "match/player/animation/PlayerAnimatorUpLayerBehavior.h"

#include "platform/animation/Animator.h"

namespace Quillory::Match {

void PlayerAnimatorUpLayerBehavior::OnStateEnter(Animation::Animator& animator,
                                                 const Animation::AnimatorStateInfo&, int32_t) {
    animator.SetInteger("CurrentUpState", thisState);
}

}  // namespace Quillory::Match
