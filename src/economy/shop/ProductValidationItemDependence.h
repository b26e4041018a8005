#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemType.h"

namespace Quillory {

class OfferProduct;

// One item a product depends on: a change of a matching item may make the product unreceivable.
struct ProductValidationItemDependence {
    ItemType itemType = ItemType::None;  // None (-1): any type
    int32_t itemId = 0;                  // 0: any id
    int32_t ownerItemId = -1;            // -1: any owner

    // None for a product kind without rules (logged) or an item product without an item.
    static std::optional<std::vector<ProductValidationItemDependence>> Create(OfferProduct& product);
    bool Matches(const ItemParams& changed) const;
    bool operator==(const ProductValidationItemDependence&) const = default;
};

}  // namespace Quillory
