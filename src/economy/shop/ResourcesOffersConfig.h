/*
 * Holds three named maps of offer definitions and the table that ties each map to its document
 * key.
 */
#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "progress/catalog/OfferDefinition.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// The always-available offers of the shop: chests, gems and coins.
struct ResourcesOffersConfig {
    // tsl::ordered_map iterates in insertion order, which ResourcesOffersController keeps when it
    // builds its lists, so the order of entries here is the order of offers.
    tsl::ordered_map<std::string, OfferDefinition> chests;
    tsl::ordered_map<std::string, OfferDefinition> gems;
    tsl::ordered_map<std::string, OfferDefinition> coins;

    static const DataSystem::MemberTable<ResourcesOffersConfig>& Members() {
        static const auto table = DataSystem::MemberTable<ResourcesOffersConfig>()
                                      .Add("chests", &ResourcesOffersConfig::chests)
                                      .Add("gems", &ResourcesOffersConfig::gems)
                                      .Add("coins", &ResourcesOffersConfig::coins);
        return table;
    }
};

}  // namespace Quillory
