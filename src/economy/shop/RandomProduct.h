#pragma once
#include <string>

#include "economy/shop/ProductGenerationParams.h"
#include "progress/items/OfferProduct.h"

namespace Quillory {

// A product whose item is generated anew at every read.
class RandomProduct : public OfferProduct {
public:
    RandomProduct(std::string id, const ProductGenerationParams* params);

    ItemParamsPtr Item() override;
    std::string Title() override;
    Quillory::ItemType ItemType() override;
    const ProductGenerationParams* Params() const { return hasParams_ ? &params_ : nullptr; }

private:
    ProductGenerationParams params_;
    bool hasParams_ = false;
};

}  // namespace Quillory
