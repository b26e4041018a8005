/*
 * Builds offers in three ways and answers for their products as a group. The constructors take
 * strings and lists by value and move them in; members that a constructor does not set keep the
 * defaults from the class.
 */
#include "progress/items/ShopOffer.h"

namespace Quillory {

ShopOffer::ShopOffer(OfferType type, std::string id, const OfferDefinition& definition, Products products,
                     ItemParamsPtr price, std::string nameKey, OfferLifetime lifetime)
    : type_(type),
      id_(std::move(id)),
      products_(std::move(products)),
      price_(std::move(price)),
      lifetime_(lifetime),
      inAppId_(definition.inappID),
      discount_(definition.discount),
      value_(definition.value),
      template_(definition.prefab),
      nameKey_(std::move(nameKey)),
      styleId_(definition.styleID),
      lobbySlotId_(definition.lobbySlotID),
      lobbyBannerId_(definition.lobbyBannerID),
      priority_(definition.priority) {}

// Discount, value and priority stay 0 here, and the template, lobby ids and tag stay empty.
ShopOffer::ShopOffer(OfferType type, std::string id, Products products, OfferLifetime lifetime, ItemParamsPtr price,
                     std::string inAppId, std::string nameKey, std::string styleId)
    : type_(type),
      id_(std::move(id)),
      products_(std::move(products)),
      price_(std::move(price)),
      lifetime_(lifetime),
      inAppId_(std::move(inAppId)),
      nameKey_(std::move(nameKey)),
      styleId_(std::move(styleId)) {}

// The type stays Calendary and the price null.
ShopOffer::ShopOffer(std::string id, Products products, OfferLifetime lifetime)
    : id_(std::move(id)), products_(std::move(products)), lifetime_(lifetime) {}

bool ShopOffer::IsValid() const {
    if (products_.empty()) return false;
    for (const auto& product : products_) {
        // One null or invalid product makes the whole offer invalid.
        if (!product || !product->IsValid()) return false;
    }
    return true;
}

std::vector<ItemParamsPtr> ShopOffer::Items() const {
    std::vector<ItemParamsPtr> items;
    items.reserve(products_.size());
    // A null product leaves a null entry, so positions in the list still match those in products_.
    for (const auto& product : products_) items.push_back(product ? product->Item() : nullptr);
    return items;
}

}  // namespace Quillory
