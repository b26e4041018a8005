#pragma once
#include "platform/animation/AnimationEvent.h"

namespace Animation {

// A component on a state machine's object that answers clip events by their function name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when the event's function name is one of this receiver's.
    virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace Animation
