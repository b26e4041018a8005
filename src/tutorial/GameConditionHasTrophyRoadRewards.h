#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when a reached, unclaimed trophy-road reward within the player's trophies.
class GameConditionHasTrophyRoadRewards : public GameConditionAbstract {
public:
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
