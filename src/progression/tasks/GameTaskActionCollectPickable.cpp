/*
 * Gives one point per collected pickable whose type number equals the settings' integer parameter.
 */
#include "progression/tasks/GameTaskActionCollectPickable.h"

#include "match/world/pickables/PickableItem.h"
#include "progression/tasks/GameTaskEventsRelay.h"

namespace Quillory {

void GameTaskActionCollectPickable::Subscribe() {
    Listen(GameTaskEventsRelay::PickableCollected(), [this](Match::PickableItem* pickable) {
        // A null pickable is ignored before its type is read.
        if (!pickable || !CheckContext()) return;
        if (static_cast<int32_t>(pickable->pickableType) == settings_.IntParam()) AddProgress(1);
    });
}

}  // namespace Quillory
