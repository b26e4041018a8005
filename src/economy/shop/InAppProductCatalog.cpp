/*
 * Filters the store's product reports through two fixed id tables into a gems-pack list and an
 * offer list. Outside a store build the constructor fills both lists from the same tables, so
 * lookups by id work before the store has answered, and SetProducts later replaces that content
 * completely. Tiers and the list of ids come from the tables alone, so they do not depend on what
 * has been loaded.
 */
#include "economy/shop/InAppProductCatalog.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine/World.h"

namespace Quillory {

namespace {

struct Entry {
    std::string_view id;
    int32_t tier;
    std::string_view testPrice;
};

// Test prices must stay plain digits: OfferFactory::PriceOf accepts a store price only if the
// whole text parses as an integer. Tiers must not be negative, because IsKnownId takes a negative
// tier as an unknown id.
constexpr std::array<Entry, 6> kGemsPacks{{{"gemspack_2", 2, "59"},
                                           {"gemspack_5", 5, "119"},
                                           {"gemspack_10", 10, "299"},
                                           {"gemspack_20", 20, "599"},
                                           {"gemspack_50", 50, "1199"},
                                           {"gemspack_100", 100, "2999"}}};

constexpr std::array<Entry, 20> kOffers{{{"offer_1", 1, "59"},     {"offer_2", 2, "119"},    {"offer_3", 3, "179"},
                                         {"offer_4", 4, "239"},    {"offer_5", 5, "299"},    {"offer_6", 6, "359"},
                                         {"offer_8", 8, "479"},    {"offer_10", 10, "599"},  {"offer_13", 13, "779"},
                                         {"offer_15", 15, "899"},  {"offer_17", 17, "1019"}, {"offer_20", 20, "1199"},
                                         {"offer_25", 25, "1499"}, {"offer_30", 30, "1799"}, {"offer_35", 35, "2099"},
                                         {"offer_40", 40, "2399"}, {"offer_45", 45, "2699"}, {"offer_50", 50, "2999"},
                                         {"offer_60", 60, "3599"}, {"offer_100", 100, "5999"}}};

template <size_t N>
const Entry* Find(const std::array<Entry, N>& table, const std::string& id) {
    for (const auto& e : table) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

template <size_t N>
void FillTestEntries(const std::array<Entry, N>& table, std::vector<InAppProductCatalog::Product>& list) {
    for (const auto& e : table) {
        const std::string price(e.testPrice);
        list.push_back({std::string(e.id), "Пригоршня монет", "Небольшая пригоршня монет", price, "р.", "RUB",
                        price + " р."});
    }
}

// The first record of an id wins; a later duplicate is dropped, not merged.
void AddOnce(std::vector<InAppProductCatalog::Product>& list, const InAppProductCatalog::Product& product) {
    if (std::none_of(list.begin(), list.end(), [&](const auto& p) { return p.id == product.id; })) list.push_back(product);
}

}  // namespace

InAppProductCatalog::InAppProductCatalog(bool storeBuild) {
    if (storeBuild) return;
    FillTestEntries(kGemsPacks, gemsPacks_);
    FillTestEntries(kOffers, offers_);
}

InAppProductCatalog& InAppProductCatalog::Instance() { return Engine::World::Current().Get<InAppProductCatalog>(); }

// Ids outside both tables are dropped silently. An empty report still marks the catalogue loaded,
// with both lists empty. The argument must not be one of this object's own lists, since they are
// cleared before it is read.
void InAppProductCatalog::SetProducts(const std::vector<Product>& products) {
    gemsPacks_.clear();
    offers_.clear();
    for (const auto& product : products) {
        if (Find(kGemsPacks, product.id)) {
            AddOnce(gemsPacks_, product);
        } else if (Find(kOffers, product.id)) {
            AddOnce(offers_, product);
        }
    }
    isLoaded_ = true;
}

std::vector<std::string> InAppProductCatalog::AllIds() const {
    std::vector<std::string> ids;
    for (const auto& e : kGemsPacks) ids.emplace_back(e.id);
    for (const auto& e : kOffers) ids.emplace_back(e.id);
    return ids;
}

std::vector<InAppProductCatalog::Product> InAppProductCatalog::AllProducts() const {
    std::vector<Product> all = gemsPacks_;
    all.insert(all.end(), offers_.begin(), offers_.end());
    return all;
}

// The pointer refers into one of the lists, so the next SetProducts invalidates it; use it at once
// or copy the product.
const InAppProductCatalog::Product* InAppProductCatalog::FindProduct(const std::string& id) const {
    for (const auto& p : gemsPacks_) {
        if (p.id == id) return &p;
    }
    for (const auto& p : offers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// For example "offer_13" gives 13, while "offer_7" is in neither table and gives -1.
int32_t InAppProductCatalog::ProductTier(const std::string& id) {
    if (const Entry* e = Find(kGemsPacks, id)) return e->tier;
    if (const Entry* e = Find(kOffers, id)) return e->tier;
    return -1;
}

}  // namespace Quillory
