/*
 * Narrows the shared reward query to one item id and re-checks when the trophy road model changes.
 */
#include "tutorial/GameConditionHasTrophyRoadModesRewards.h"

#include "progression/trophyroad/TrophyRoadModel.h"
#include "tutorial/TrophyRoadRewardQuery.h"

namespace Quillory {

bool GameConditionHasTrophyRoadModesRewards::IsFulfilled() const {
    // Compares the id, not the item type; a reward without an item never matches.
    return AnyReachableReward([](const Sources::Scripts::TrophyRoad::TrophyRoadReward& r) { return r.Item() && r.Item()->Id() == kModesUnlockItem; });
}

void GameConditionHasTrophyRoadModesRewards::StartWatching() {
    StopListening();
    Listen(Sources::Scripts::TrophyRoad::TrophyRoadModel::Changed(), [this] { Check(); });
}

}  // namespace Quillory
