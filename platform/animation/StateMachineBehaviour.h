#pragma once
#include "platform/animation/AnimatorStateInfo.h"

namespace Animation {

class Animator;

// Script attached to a state; every state machine gets its own instances.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int32_t /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int32_t /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int32_t /*layerIndex*/) {}
};

}  // namespace Animation
