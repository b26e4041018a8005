/*
 * Holds one offered product in its saved form and ties each field to its JSON key through a member
 * table.
 */
#pragma once
#include <string>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/catalog/ProductType.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// One offered product as saved: {"productName", "productItem" (its save text), "productType"}.
struct ProductSaveData {
    std::string productName;
    ItemParamsPtr productItem;
    // Stays Created when neither the constructor nor a read sets it.
    ProductType productType = ProductType::Created;

    ProductSaveData() = default;
    ProductSaveData(std::string name, ItemParamsPtr item, ProductType type)
        : productName(std::move(name)), productItem(std::move(item)), productType(type) {}

    // The table is built on the first call and shared afterwards. Its strings are the keys of the
    // saved document, so renaming one means that existing saves no longer match the field.
    static const DataSystem::MemberTable<ProductSaveData>& Members() {
        static const auto table = DataSystem::MemberTable<ProductSaveData>()
                                      .Add("productName", &ProductSaveData::productName)
                                      .Add("productItem", &ProductSaveData::productItem)
                                      .Add("productType", &ProductSaveData::productType);
        return table;
    }
};

}  // namespace Quillory
