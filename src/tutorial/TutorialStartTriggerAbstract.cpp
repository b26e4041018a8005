/*
 * Finds the shared Fired event in the current world, so one handler hears every trigger there.
 */
#include "tutorial/TutorialStartTriggerAbstract.h"

#include "platform/engine/World.h"

namespace Quillory {

Engine::Event<TutorialStartTriggerAbstract*>& TutorialStartTriggerAbstract::Fired() {
    return Engine::World::Current().Statics<TutorialStartTriggerAbstract>().Fired;
}

}  // namespace Quillory
