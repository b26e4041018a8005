/*
 * Holds one condition as plain values and names its fields for table-driven reading. Members()
 * pairs each text key with the member it fills, so a new field needs an entry there too.
 */
#pragma once
#include <cstdint>
#include <string>

#include "progress/catalog/ItemType.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// One item condition of the shop's context offers.
struct ItemConditionData {
    // Both types start as None and the numbers at zero, so a condition that fills no field names
    // no item.
    ItemType itemType = ItemType::None;
    std::string itemName;
    int32_t itemCount = 0;
    int32_t itemOwner = 0;
    ItemType itemOwnerType = ItemType::None;

    static const DataSystem::MemberTable<ItemConditionData>& Members() {
        // Built once, on the first call, and shared by all later ones.
        static const auto table = DataSystem::MemberTable<ItemConditionData>()
                                      .Add("itemType", &ItemConditionData::itemType)
                                      .Add("itemName", &ItemConditionData::itemName)
                                      .Add("itemCount", &ItemConditionData::itemCount)
                                      .Add("itemOwner", &ItemConditionData::itemOwner)
                                      .Add("itemOwnerType", &ItemConditionData::itemOwnerType);
        return table;
    }
};

}  // namespace Quillory
