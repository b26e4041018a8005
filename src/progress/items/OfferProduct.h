#pragma once
#include <cstdint>
#include <string>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemType.h"
#include "progress/catalog/ProductType.h"

namespace Quillory {

// One product of a shop offer: what the player receives.
class OfferProduct {
public:
    OfferProduct(std::string id, ProductType type, int32_t count = 1)
        : id_(std::move(id)), type_(type), count_(count) {}
    virtual ~OfferProduct() = default;

    // The item reference the product gives.
    virtual ItemParamsPtr Item() = 0;
    virtual std::string Title() = 0;
    virtual Quillory::ItemType ItemType() = 0;

    const std::string& Id() const { return id_; }
    ProductType Type() const { return type_; }
    // False without an item or its definition, or when the item can no longer be added.
    bool IsValid();
    // The stored count for a random product, the item's count otherwise.
    int32_t Count();
    // "OffersIcons/<id>", else (not for random products) the item's offer icon, else "OffersIcons/NONE".
    std::string Icon();

protected:
    std::string id_;
    ProductType type_;
    int32_t count_;
};

// A product that gives one item reference (configured, generated or created).
class ItemProduct : public OfferProduct {
public:
    // The item's count is multiplied by the product count.
    ItemProduct(std::string id, ProductType type, const ItemParamsPtr& item, int32_t count = 1);

    ItemParamsPtr Item() override { return item_; }
    std::string Title() override;
    Quillory::ItemType ItemType() override;

private:
    ItemParamsPtr item_;
};

}  // namespace Quillory
