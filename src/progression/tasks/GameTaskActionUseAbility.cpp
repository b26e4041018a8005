/*
 * Turns each relayed ability use into one point of progress, filtered by context and item index.
 */
#include "progression/tasks/GameTaskActionUseAbility.h"

#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionUseAbility::Subscribe() {
    Listen(GameTaskEventsRelay::AbilityUsed(), [this](int32_t id) {
        if (!CheckContext()) return;
        // An index of 0 or below accepts any ability; with index 7 only id 7 counts.
        if (settings_.ItemIndex() <= 0 || settings_.ItemIndex() == id) AddProgress(1);
    });
}

}  // namespace Quillory
