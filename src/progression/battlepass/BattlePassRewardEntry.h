#pragma once
#include <cstdint>
#include <memory>

#include "economy/rewardviews/RewardViewEntry.h"
#include "progress/catalog/TypeReward.h"

namespace Quillory {

// A rewards-view row of the battle pass: the level (also the row's key) and its track.
struct BattlePassRewardEntry : RewardViewEntry {
    int32_t Level = 0;
    TypeReward Track = TypeReward::Free;

    BattlePassRewardEntry(int32_t level, ItemParamsPtr item, bool isLocked, TypeReward track)
        : RewardViewEntry(level, std::move(item), false, isLocked, false), Level(level), Track(track) {}
};

using BattlePassRewardEntryPtr = std::shared_ptr<BattlePassRewardEntry>;

}  // namespace Quillory
