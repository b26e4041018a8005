/*
 * Turns the two named events of a chest clip into the class's own engine events and returns false
 * for a name it does not handle, so subscribers need not compare strings.
 */
#include "economy/chests/ChestAnimationEventsReceiver.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

bool ChestAnimationEventsReceiver::OnAnimationEvent(const Animation::AnimationEvent& e) {
    if (e.functionName == "OpenAnimationEnded") {
        OpenAnimationEnded();
        return true;
    }
    if (e.functionName == "ChestAppeared") {
        ChestAppeared();
        return true;
    }
    return false;
}

void ChestAnimationEventsReceiver::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestAnimationEventsReceiver>("ChestAnimationEventsReceiver");
}

}  // namespace Quillory
