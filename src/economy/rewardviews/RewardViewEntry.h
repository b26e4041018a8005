#pragma once
#include <cstdint>
#include <memory>

#include "progress/catalog/ItemParams.h"

namespace Quillory {

// One entry of a rewards grid: the caller's key (a trophy count, a level), the reward and its
// state. Grids hold entries by pointer, so a claim marks the entry the caller gave.
struct RewardViewEntry {
    int32_t Key = 0;
    ItemParamsPtr Item;
    bool issued = false;
    bool locked = false;
    bool readOnly = false;

    RewardViewEntry() = default;
    RewardViewEntry(int32_t key, ItemParamsPtr item) : Key(key), Item(std::move(item)) {}
    RewardViewEntry(int32_t key, ItemParamsPtr item, bool isIssued, bool isLocked, bool isReadOnly)
        : Key(key), Item(std::move(item)), issued(isIssued), locked(isLocked), readOnly(isReadOnly) {}
};

using RewardViewEntryPtr = std::shared_ptr<RewardViewEntry>;

}  // namespace Quillory
