#pragma once
#include "progress/inventory/ItemsStorage.h"

namespace Quillory {

// Owned items in the progress slots: trophies in the trophy-road slot, currencies in the currency
// slot, everything else in the items slot. Every change goes through a progress operation.
class ProgressItemsStorage : public ItemsStorage {
  public:
    std::shared_ptr<InventoryItem> Get(const ItemParams& reference) override;
    std::vector<std::shared_ptr<InventoryItem>> List(ItemType type, int32_t owner) override;
    ItemParamsPtr Add(const ItemParams& reference, ItemObtainSource source) override;
    bool Remove(const ItemParams& reference, ItemSpendReason reason) override;
};

}  // namespace Quillory
