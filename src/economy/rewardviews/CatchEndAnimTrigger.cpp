/*
 * Turns two named animation events into the component's own events, which other components can
 * subscribe to.
 */
#include "economy/rewardviews/CatchEndAnimTrigger.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

bool CatchEndAnimTrigger::OnAnimationEvent(const Animation::AnimationEvent& e) {
    if (e.functionName == "FireEndAnim") {
        FireEndAnim();
        return true;
    }
    if (e.functionName == "FireChestAppeared") {
        FireChestAppeared();
        return true;
    }
    // False tells the caller that the name was not handled here.
    return false;
}

void CatchEndAnimTrigger::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CatchEndAnimTrigger>("CatchEndAnimTrigger");
}

}  // namespace Quillory
