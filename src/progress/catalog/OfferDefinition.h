/*
 * Holds one offer as plain values and maps each serialised key to its member through a table built
 * on first use. The keys must match the documents exactly, including case, as in "inappID" and
 * "styleID".
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/catalog/ProductParams.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// One offer of the remote configuration's offer documents, under its serialised field names.
struct OfferDefinition {
    std::vector<ProductParams> products;
    // Null until set. In the converter's text form "2001:80" is 80 of id 2001. Copying an offer
    // copies only the pointer, so a SetCount through one copy shows in the other; Clone() gives a
    // separate price.
    ItemParamsPtr price;
    std::string inappID;
    float discount = 0.0f;
    float value = 0.0f;
    std::string prefab;
    std::string styleID;
    std::vector<std::string> nameLKeys;
    std::string lobbySlotID;
    std::string lobbyBannerID;
    int32_t priority = 0;

    static const DataSystem::MemberTable<OfferDefinition>& Members() {
        // A member left out of this list has no key and keeps its default from above.
        static const auto table = DataSystem::MemberTable<OfferDefinition>()
                                      .Add("products", &OfferDefinition::products)
                                      .Add("price", &OfferDefinition::price)
                                      .Add("inappID", &OfferDefinition::inappID)
                                      .Add("discount", &OfferDefinition::discount)
                                      .Add("value", &OfferDefinition::value)
                                      .Add("prefab", &OfferDefinition::prefab)
                                      .Add("styleID", &OfferDefinition::styleID)
                                      .Add("nameLKeys", &OfferDefinition::nameLKeys)
                                      .Add("lobbySlotID", &OfferDefinition::lobbySlotID)
                                      .Add("lobbyBannerID", &OfferDefinition::lobbyBannerID)
                                      .Add("priority", &OfferDefinition::priority);
        return table;
    }
};

}  // namespace Quillory
