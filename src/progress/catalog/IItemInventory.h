#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "progress/catalog/ItemType.h"

namespace Quillory {

class InventoryItem;
class ItemParams;

// What item objects ask of the inventory that holds the player's items; the inventory registers
// itself in the world's item environment.
class IItemInventory {
public:
    virtual ~IItemInventory() = default;
    // The owned count of the reference's id under its owner (0 when none is owned).
    virtual int32_t GetCount(const ItemParams& params) = 0;
    // Whether an owned item exists for the reference's id and owner.
    virtual bool IsOwned(const ItemParams& params) = 0;
    // The one shared item object for the reference's owner and id, its count set to the reference's.
    virtual std::shared_ptr<InventoryItem> GetOrCreate(const ItemParams& params) = 0;
    // The owned item objects of a type held by an owner.
    virtual std::vector<std::shared_ptr<InventoryItem>> GetOwnedItems(ItemType type, int32_t owner) = 0;
};

}  // namespace Quillory
