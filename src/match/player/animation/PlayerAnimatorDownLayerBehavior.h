#pragma once
#include <cstdint>

#include "platform/animation/StateMachineBehaviour.h"

namespace Quillory::Match {

// Writes the lower layer's current state into "CurrentDownState" on entering its state.
class PlayerAnimatorDownLayerBehavior : public Animation::StateMachineBehaviour {
  public:
    int32_t thisState = 0;
    void OnStateEnter(Animation::Animator& animator, const Animation::AnimatorStateInfo& info,
                      int32_t layer) override;
};

}  // namespace Quillory::Match
