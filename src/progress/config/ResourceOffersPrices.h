#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// The price table of the shop's resource offers. Each entry is read here only for its price; the
// shop's own offer record reads the rest of the entry.
struct ResourceOffersPrices {
    struct Entry {
        ItemParamsPtr price;
        static const DataSystem::MemberTable<Entry>& Members() {
            static const auto table = DataSystem::MemberTable<Entry>().Add("price", &Entry::price);
            return table;
        }
    };
    tsl::ordered_map<std::string, Entry> chests;
    tsl::ordered_map<std::string, Entry> gems;
    tsl::ordered_map<std::string, Entry> coins;

    static const DataSystem::MemberTable<ResourceOffersPrices>& Members() {
        static const auto table = DataSystem::MemberTable<ResourceOffersPrices>()
                                      .Add("chests", &ResourceOffersPrices::chests)
                                      .Add("gems", &ResourceOffersPrices::gems)
                                      .Add("coins", &ResourceOffersPrices::coins);
        return table;
    }
};

}  // namespace Quillory
