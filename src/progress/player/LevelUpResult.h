#pragma once
#include <cstdint>
#include <vector>

#include "progress/catalog/ItemParams.h"

namespace Quillory::Player {

// One level-up, for the level-up window: the level reached and the rewards really obtained.
struct LevelUpResult {
    int32_t level = 0;
    int32_t gems = 0;
    int32_t cards = 0;
    std::vector<ItemParamsPtr> rewards;
};

}  // namespace Quillory::Player
