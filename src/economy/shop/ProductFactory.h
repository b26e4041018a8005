#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "economy/shop/ProductGenerationParams.h"
#include "economy/shop/ProductsConfig.h"
#include "net/config/RemoteConfig.h"
#include "progress/catalog/ProductParams.h"
#include "progress/catalog/ProductSaveData.h"
#include "progress/items/OfferProduct.h"

namespace Quillory {

// Builds offer products from the shop products configuration.
class ProductFactory {
public:
    struct Statics {
        std::unique_ptr<RemoteConfig<ProductsConfig>> config;
    };
    // The shop products configuration object, created on first use.
    static RemoteConfig<ProductsConfig>& Config();
    static const ProductsConfig* Products() { return Config().Value(); }

    // An item product, a random product or a generated product, looked up in that order.
    static std::shared_ptr<OfferProduct> Create(const ProductParams& line);
    // An item chosen by the parameters, with a count in [minCount, maxCount]; none without a candidate.
    static ItemParamsPtr Generate(const ProductGenerationParams& params);
    // Whether a generated product restored from a save still fits its configuration.
    static bool IsGeneratedProductCurrent(OfferProduct& product);
    // The products of a definition's lines; saved generated and created products are rebuilt.
    static void BuildProducts(const std::vector<ProductParams>& lines, std::vector<std::shared_ptr<OfferProduct>>& out,
                              const std::vector<ProductSaveData>* saved);
};

}  // namespace Quillory
