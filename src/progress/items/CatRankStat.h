/*
 * A statistic that replaces the unlimited count with a configured limit.
 */
#pragma once
#include "progress/items/StatsItem.h"

namespace Quillory {

class CatRankStat : public StatsItem {
public:
    using StatsItem::StatsItem;
    int32_t MaxCount() const override;
};

}  // namespace Quillory
