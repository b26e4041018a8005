#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/catalog/ItemType.h"
#include "progress/items/InventoryItem.h"

namespace Quillory {

// Where the inventory keeps owned items.
class ItemsStorage {
  public:
    virtual ~ItemsStorage() = default;
    // The owned item object, or none.
    virtual std::shared_ptr<InventoryItem> Get(const ItemParams& reference) = 0;
    virtual std::vector<std::shared_ptr<InventoryItem>> List(ItemType type, int32_t owner) = 0;
    // The reference as stored, or none when nothing was added.
    virtual ItemParamsPtr Add(const ItemParams& reference, ItemObtainSource source) = 0;
    // Whether anything was removed.
    virtual bool Remove(const ItemParams& reference, ItemSpendReason reason) = 0;
};

}  // namespace Quillory
