#pragma once
#include "progress/items/StatsItem.h"

namespace Quillory {

// Bounded by the experience of every player level together.
class PlayerExperienceStat : public StatsItem {
public:
    using StatsItem::StatsItem;
    int32_t MaxCount() const override;
};

}  // namespace Quillory
