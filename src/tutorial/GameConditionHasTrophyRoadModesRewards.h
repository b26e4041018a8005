#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when as the trophy-road rewards condition, for a reward of the game-modes unlock item.
class GameConditionHasTrophyRoadModesRewards : public GameConditionAbstract {
public:
    static constexpr int32_t kModesUnlockItem = 1009;
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
