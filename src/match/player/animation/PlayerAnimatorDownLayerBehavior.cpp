/*
 * Publishes the lower layer's state by copying the number set on this behaviour into an animator
 * integer at each state entry.
 */
#include "match/player/animation/PlayerAnimatorDownLayerBehavior.h"

#include "platform/animation/Animator.h"

namespace Quillory::Match {

void PlayerAnimatorDownLayerBehavior::OnStateEnter(Animation::Animator& animator,
                                                   const Animation::AnimatorStateInfo&, int32_t) {
    animator.SetInteger("CurrentDownState", thisState);
}

}  // namespace Quillory::Match
