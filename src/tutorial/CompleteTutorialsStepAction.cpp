/*
 * Completes the listed tutorials one after another, looking the tutorial system up anew for each
 * and skipping an id when there is none.
 */
#include "tutorial/CompleteTutorialsStepAction.h"

#include "tutorial/TutorialSystem.h"

namespace Quillory {

void CompleteTutorialsStepAction::Start() {
    for (TutorialId id : ids_) {
        if (auto* system = TutorialSystem::Instance()) system->CompleteTutorial(id);
    }
}

}  // namespace Quillory
