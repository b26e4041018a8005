#pragma once
#include <memory>
#include <typeinfo>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemType.h"

namespace Quillory {

class InventoryItem;

// The fixed two-way map between item types and item classes, and the factory of item objects.
class ItemTypeRegistry {
public:
    // The class of a type; the abstract base (of which no object can be made) for an unknown one.
    static const std::type_info& ClassOf(ItemType type);
    // The type of a class; -1 for an unknown one.
    static ItemType TypeOf(const std::type_info& itemClass);
    // Whether the class registered for the type derives from the unique-item base.
    static bool IsUnique(ItemType type);
    // The item object for a reference, of the class its type and id call for; none for no type.
    static std::shared_ptr<InventoryItem> CreateItem(const ItemParams& params);
    static std::shared_ptr<InventoryItem> CreateItem(const ItemParamsPtr& params) {
        return params ? CreateItem(*params) : nullptr;
    }
};

}  // namespace Quillory
