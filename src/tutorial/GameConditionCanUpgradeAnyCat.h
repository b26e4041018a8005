#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when an owned cat can be upgraded now; re-checked only when coins or cat cards are obtained.
class GameConditionCanUpgradeAnyCat : public GameConditionAbstract {
public:
    static constexpr int32_t kCoins = 1001;
    static constexpr int32_t kCatCards = 2004;
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
