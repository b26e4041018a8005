#pragma once
#include <algorithm>

#include "progress/items/InventoryItem.h"

namespace Quillory {

// A unique item: held once or not at all.
class ItemSubclassBase : public InventoryItem {
public:
    explicit ItemSubclassBase(const ItemParams& params) : InventoryItem(params) { SetCount(params.Count()); }
    void SetCount(int32_t count) override { InventoryItem::SetCount(std::clamp(count, 0, 1)); }
    int32_t MaxCount() const override { return 1; }
    // Whether the inventory holds this item.
    bool IsOwned() const;
};

}  // namespace Quillory
