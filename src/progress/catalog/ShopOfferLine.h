#pragma once
#include <string>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ProductType.h"

namespace Quillory {

// One product line of a built shop offer: what the offer-slots slot saves of it.
struct ShopOfferLine {
    std::string name;
    ItemParamsPtr item;
    ProductType productType = ProductType::Created;
};

}  // namespace Quillory
