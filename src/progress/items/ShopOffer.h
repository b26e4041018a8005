#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/OfferDefinition.h"
#include "progress/catalog/OfferType.h"
#include "progress/items/OfferProduct.h"

namespace Quillory {

// One shop offer: a priced list of products. Built by the offer factory and not changed afterwards
// except for its price, tag and id.
class ShopOffer {
public:
    using Products = std::vector<std::shared_ptr<OfferProduct>>;

    // From a definition: the definition's shown fields are copied.
    ShopOffer(OfferType type, std::string id, const OfferDefinition& definition, Products products,
              ItemParamsPtr price, std::string nameKey, OfferLifetime lifetime);
    // From a saved slot entry: price, in-app id, name key and style id as saved.
    ShopOffer(OfferType type, std::string id, Products products, OfferLifetime lifetime, ItemParamsPtr price,
              std::string inAppId, std::string nameKey, std::string styleId);
    // Bare (generated daily card offers).
    ShopOffer(std::string id, Products products, OfferLifetime lifetime);

    OfferType Type() const { return type_; }
    const std::string& Id() const { return id_; }
    const Products& ProductsList() const { return products_; }
    const ItemParamsPtr& Price() const { return price_; }
    OfferLifetime Lifetime() const { return lifetime_; }
    const std::string& InAppId() const { return inAppId_; }
    float Discount() const { return discount_; }
    float Value() const { return value_; }
    const std::string& Template() const { return template_; }
    const std::string& NameKey() const { return nameKey_; }
    const std::string& StyleId() const { return styleId_; }
    const std::string& LobbySlotId() const { return lobbySlotId_; }
    const std::string& LobbyBannerId() const { return lobbyBannerId_; }
    int32_t Priority() const { return priority_; }
    const std::string& Tag() const { return tag_; }

    void SetPrice(ItemParamsPtr price) { price_ = std::move(price); }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    void SetId(std::string id) { id_ = std::move(id); }

    // The list is not empty and every product is valid.
    bool IsValid() const;
    // A new list of every product's item, in product order.
    std::vector<ItemParamsPtr> Items() const;

private:
    OfferType type_ = OfferType::Calendary;
    std::string id_;
    Products products_;
    ItemParamsPtr price_;
    OfferLifetime lifetime_ = OfferLifetime::Constant;
    std::string inAppId_;
    float discount_ = 0.0f;
    float value_ = 0.0f;
    std::string template_;
    std::string nameKey_;
    std::string styleId_;
    std::string lobbySlotId_;
    std::string lobbyBannerId_;
    int32_t priority_ = 0;
    std::string tag_;
};

}  // namespace Quillory
