#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "economy/shop/ProductGenerationParams.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// The shop's products by name: fixed item references, and items chosen at every read (random) or
// once when the offer is built (generated).
struct ProductsConfig {
    tsl::ordered_map<std::string, ItemParamsPtr> itemProducts;
    tsl::ordered_map<std::string, ProductGenerationParams> randomProducts;
    tsl::ordered_map<std::string, ProductGenerationParams> generatedProducts;

    static const DataSystem::MemberTable<ProductsConfig>& Members() {
        static const auto table = DataSystem::MemberTable<ProductsConfig>()
                                      .Add("itemProducts", &ProductsConfig::itemProducts)
                                      .Add("randomProducts", &ProductsConfig::randomProducts)
                                      .Add("generatedProducts", &ProductsConfig::generatedProducts);
        return table;
    }
};

}  // namespace Quillory
