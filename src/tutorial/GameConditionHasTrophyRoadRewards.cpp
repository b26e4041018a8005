/*
 * Runs the shared reward query with a filter that accepts everything, so only the query's own
 * conditions decide; the cat and modes variants pass a stricter filter.
 */
#include "tutorial/GameConditionHasTrophyRoadRewards.h"

#include "progression/trophyroad/TrophyRoadModel.h"
#include "tutorial/TrophyRoadRewardQuery.h"

namespace Quillory {

bool GameConditionHasTrophyRoadRewards::IsFulfilled() const {
    return AnyReachableReward([](const Sources::Scripts::TrophyRoad::TrophyRoadReward&) { return true; });
}

void GameConditionHasTrophyRoadRewards::StartWatching() {
    StopListening();
    Listen(Sources::Scripts::TrophyRoad::TrophyRoadModel::Changed(), [this] { Check(); });
}

}  // namespace Quillory
