#pragma once
#include "progress/player/MyPlayerInfo.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "progression/trophyroad/TrophyRoadReward.h"

namespace Quillory {

// Whether one reached, unclaimed reward within the player's trophies also passes the test: every
// clause must hold for the same reward.
template <class P>
bool AnyReachableReward(P&& passes) {
    const int32_t trophies = Player::MyPlayerInfo::Trophies();
    for (const auto& reward : Sources::Scripts::TrophyRoad::TrophyRoadModel::ReachedUnclaimedRewards()) {
        if (reward && reward->Trophies() <= trophies && passes(*reward)) return true;
    }
    return false;
}

}  // namespace Quillory
