/*
 * Gives stackable items the largest int32 as their limit, which InventoryItem::CanAdd reads as
 * unlimited and so skips the inventory.
 */
#pragma once
#include <cstdint>
#include <limits>

#include "progress/items/InventoryItem.h"

namespace Quillory {

// A stackable item.
class CountableItem : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
    int32_t MaxCount() const override { return std::numeric_limits<int32_t>::max(); }
};

}  // namespace Quillory
