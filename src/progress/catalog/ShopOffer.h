#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/OfferDefinition.h"
#include "progress/catalog/ShopOfferLine.h"

namespace Quillory {

// A shop offer as the shop builds it from its definition: name, product lines and price.
struct ShopOffer {
    std::optional<std::string> name;
    std::optional<std::vector<ShopOfferLine>> products;
    ItemParamsPtr price;
    std::shared_ptr<const OfferDefinition> definition;
};

}  // namespace Quillory
