/*
 * Adapts a set of generation parameters to the product interface, with the parameters deciding the
 * item type and each generated item. Without them the product yields a null item and type None,
 * while the title depends on the id and not on them.
 */
#include "economy/shop/RandomProduct.h"

#include "economy/shop/ProductFactory.h"
#include "progress/catalog/IItemAssets.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

RandomProduct::RandomProduct(std::string id, const ProductGenerationParams* params)
    : OfferProduct(std::move(id), ProductType::Random, 1) {
    // A copy, so the caller's parameters need not outlive the product.
    if (params) {
        params_ = *params;
        hasParams_ = true;
    }
}

ItemParamsPtr RandomProduct::Item() { return hasParams_ ? ProductFactory::Generate(params_) : nullptr; }

std::string RandomProduct::Title() {
    const char* key = nullptr;
    if (id_ == "rare_cat") key = "key_0826";
    else if (id_ == "epic_cat") key = "key_0827";
    else if (id_ == "mythic_cat") key = "key_0828";
    else if (id_ == "legendary_cat") key = "key_0829";
    if (!key) return "unknown";
    IItemAssets* assets = ItemEnvironment::Current().assets;
    return assets ? assets->Localize(key) : key;
}

Quillory::ItemType RandomProduct::ItemType() { return hasParams_ ? params_.itemType : Quillory::ItemType::None; }

}  // namespace Quillory
