#pragma once
#include "progress/items/CountableItem.h"

namespace Quillory {

// A player or cat statistic without bounds of its own (3003, 7003).
class StatsItem : public CountableItem {
public:
    using CountableItem::CountableItem;
};

}  // namespace Quillory
