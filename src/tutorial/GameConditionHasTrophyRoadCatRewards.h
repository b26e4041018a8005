#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when as the trophy-road rewards condition, for a reward whose item is a cat.
class GameConditionHasTrophyRoadCatRewards : public GameConditionAbstract {
public:
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
