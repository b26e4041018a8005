/*
 * Adds one progress for each daily gift reported, and listens to nothing when the source offers no
 * event.
 */
#include "progression/tasks/GameTaskActionGiveDailyGift.h"

#include "progression/tasks/GameTaskSources.h"

namespace Quillory {

void GameTaskActionGiveDailyGift::Subscribe() {
    if (auto* given = GameTaskSources::Current().DailyGiftGiven()) Listen(*given, [this](int32_t) { AddProgress(1); });
}

}  // namespace Quillory
