#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/StorePurchase.h"

namespace Quillory {

// The store product ids the game sells, a price tier for each, and the store's records of them
// once the store has reported them. One per world.
class InAppProductCatalog {
public:
    using Product = Services::StoreProduct;

    // Outside a store build both lists start with test entries (they do not make it loaded).
    explicit InAppProductCatalog(bool storeBuild = false);
    static InAppProductCatalog& Instance();

    bool IsLoaded() const { return isLoaded_; }
    void SetIsLoaded(bool loaded) { isLoaded_ = loaded; }

    // Keeps the reported products of the two tables, each once; then the catalogue is loaded.
    void SetProducts(const std::vector<Product>& products);
    std::vector<std::string> AllIds() const;
    std::vector<Product> AllProducts() const;
    const Product* FindProduct(const std::string& id) const;
    // The tier of a gems-pack id, else of an offer id, else -1.
    static int32_t ProductTier(const std::string& id);
    static bool IsKnownId(const std::string& id) { return ProductTier(id) >= 0; }

    const std::vector<Product>& GemsPacks() const { return gemsPacks_; }
    const std::vector<Product>& Offers() const { return offers_; }

private:
    std::vector<Product> gemsPacks_;
    std::vector<Product> offers_;
    bool isLoaded_ = false;
};

}  // namespace Quillory
