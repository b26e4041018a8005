#pragma once
#include "progress/items/StatsItem.h"

namespace Quillory {

// Bounded by the current season's last level; 0 outside a season.
class BattlePassLevelStat : public StatsItem {
public:
    using StatsItem::StatsItem;
    int32_t MaxCount() const override;
};

}  // namespace Quillory
