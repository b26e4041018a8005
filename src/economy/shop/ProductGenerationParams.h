/*
 * Holds the settings from which ProductFactory picks or creates an item and draws its count, with
 * a table that pairs field names with members.
 */
#pragma once
#include <cstdint>
#include <string>

#include "progress/catalog/ItemRarity.h"
#include "progress/catalog/ItemType.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// How a random or generated product chooses its item.
struct ProductGenerationParams {
    ItemType itemType = ItemType::None;
    // When empty, Generate picks a random item from the inventory; otherwise it creates the item
    // with this name.
    std::string itemName;
    // For a named item, -1 means a random owner of itemOwnerType, and other values are the owner's
    // id.
    int32_t itemOwner = 0;
    ItemType itemOwnerType = ItemType::None;
    ItemRarity itemRarity = ItemRarity::None;
    int32_t minCount = 0;
    // With minCount 2 and maxCount 4 the draw gives 2, 3 or 4.
    int32_t maxCount = 0;
    std::string nameLKey;

    static const DataSystem::MemberTable<ProductGenerationParams>& Members() {
        // Built once, on the first call, and shared afterwards. A new field is not in the table
        // until it gets its own Add.
        static const auto table = DataSystem::MemberTable<ProductGenerationParams>()
                                      .Add("itemType", &ProductGenerationParams::itemType)
                                      .Add("itemName", &ProductGenerationParams::itemName)
                                      .Add("itemOwner", &ProductGenerationParams::itemOwner)
                                      .Add("itemOwnerType", &ProductGenerationParams::itemOwnerType)
                                      .Add("itemRarity", &ProductGenerationParams::itemRarity)
                                      .Add("minCount", &ProductGenerationParams::minCount)
                                      .Add("maxCount", &ProductGenerationParams::maxCount)
                                      .Add("nameLKey", &ProductGenerationParams::nameLKey);
        return table;
    }
};

}  // namespace Quillory
