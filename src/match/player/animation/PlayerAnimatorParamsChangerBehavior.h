#pragma once
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"

namespace Quillory::Match {

// Clears the named boolean parameters once its state has played through.
class PlayerAnimatorParamsChangerBehavior : public Animation::StateMachineBehaviour {
  public:
    std::vector<std::string> booleansResetOnEnd;
    bool endAnimationCalled = false;

    void OnStateEnter(Animation::Animator& animator, const Animation::AnimatorStateInfo& info,
                      int32_t layer) override;
    void OnStateUpdate(Animation::Animator& animator, const Animation::AnimatorStateInfo& info,
                       int32_t layer) override;
};

}  // namespace Quillory::Match
