/*
 * Listens to the click event shared by the tagged objects and filters by tag; an event without an
 * object is ignored.
 */
#include "tutorial/GameTaskActionClickButton.h"

#include "tutorial/CompoundTagBehaviour.h"

namespace Quillory {

void GameTaskActionClickButton::Subscribe() {
    Unlisten();
    Listen(CompoundTagBehaviour::S().Clicked, [this](CompoundTagBehaviour* tapped) {
        if (tapped && tapped->Tag().Contains(settings_.StrParam)) AddProgress(1);
    });
}

}  // namespace Quillory
