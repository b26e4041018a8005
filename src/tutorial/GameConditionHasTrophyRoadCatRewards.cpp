/*
 * Narrows the shared reward query to cats and re-checks when the trophy road model changes.
 */
#include "tutorial/GameConditionHasTrophyRoadCatRewards.h"

#include "progression/trophyroad/TrophyRoadModel.h"
#include "tutorial/TrophyRoadRewardQuery.h"

namespace Quillory {

bool GameConditionHasTrophyRoadCatRewards::IsFulfilled() const {
    // A reward may have no item, so the null test has to come before the type is read.
    return AnyReachableReward([](const Sources::Scripts::TrophyRoad::TrophyRoadReward& r) { return r.Item() && r.Item()->ItemType() == ItemType::Cat; });
}

void GameConditionHasTrophyRoadCatRewards::StartWatching() {
    StopListening();
    Listen(Sources::Scripts::TrophyRoad::TrophyRoadModel::Changed(), [this] { Check(); });
}

}  // namespace Quillory
