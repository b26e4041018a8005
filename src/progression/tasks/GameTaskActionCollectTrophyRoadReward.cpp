/*
 * Adds one progress for each trophy-road claim reported, and listens to nothing when the source
 * offers no event.
 */
#include "progression/tasks/GameTaskActionCollectTrophyRoadReward.h"

#include "progression/tasks/GameTaskSources.h"

namespace Quillory {

void GameTaskActionCollectTrophyRoadReward::Subscribe() {
    if (auto* claimed = GameTaskSources::Current().TrophyRoadRewardClaimed()) Listen(*claimed, [this](int32_t) { AddProgress(1); });
}

}  // namespace Quillory
