/*
 * Turns product lines into offer products by way of the shop products config, and restores saved
 * products where the save still applies. BuildProducts drives this: it looks for a saved entry for
 * the line, tests a generated one with IsGeneratedProductCurrent, and otherwise calls Create,
 * which in turn calls Generate for generated products. Inventory items supply the candidates and
 * owners, and the shared random source picks among them. A line that gives no product is logged
 * and left out, so the output can be shorter than the input.
 */
#include "economy/shop/ProductFactory.h"

#include <algorithm>

#include "core/logging/FeatureLogger.h"
#include "core/settings/Defs.h"
#include "core/tools/RandomSource.h"
#include "economy/shop/RandomProduct.h"
#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"

namespace Quillory {

namespace {

Core::FeatureLogger Logger() { return Core::FeatureLogger("ProductFactory", Core::Defs::IsVerboseLogging); }

// Narrows the inventory's items of the type to those that can be added and have the wanted rarity,
// where ItemRarity::None accepts any rarity. Generate returns null when the list is empty.
std::vector<std::shared_ptr<InventoryItem>> Candidates(const ProductGenerationParams& params) {
    std::vector<std::shared_ptr<InventoryItem>> kept;
    for (auto& item : InventoryManager::Instance().GetOwnedItems(params.itemType, 0)) {
        if (!item || !item->CanAdd()) continue;
        if (params.itemRarity != ItemRarity::None && item->Rarity() != params.itemRarity) continue;
        kept.push_back(item);
    }
    return kept;
}

// Range leaves out its upper bound, so 2 to 5 is drawn as Range(2, 6). A maximum at or below the
// minimum, such as 3 and 0, gives the minimum without a draw.
int32_t CountIn(int32_t minCount, int32_t maxCount) {
    if (maxCount <= minCount) return minCount;
    // Both bounds included; a bound at the integer limit does not wrap.
    const int64_t upper = static_cast<int64_t>(maxCount) + 1;
    if (upper > std::numeric_limits<int32_t>::max()) return Core::RandomSource::Shared().Range(minCount, maxCount);
    return Core::RandomSource::Shared().Range(minCount, static_cast<int32_t>(upper));
}

}  // namespace

RemoteConfig<ProductsConfig>& ProductFactory::Config() {
    auto& s = Engine::World::Current().Statics<ProductFactory>();
    if (!s.config) s.config = std::make_unique<RemoteConfig<ProductsConfig>>(ConfigId::ShopProducts, false);
    return *s.config;
}

std::shared_ptr<OfferProduct> ProductFactory::Create(const ProductParams& line) {
    const ProductsConfig* config = Products();
    if (config) {
        if (auto it = config->itemProducts.find(line.name); it != config->itemProducts.end()) {
            return std::make_shared<ItemProduct>(line.name, ProductType::Item, it->second, line.count);
        }
        if (auto it = config->randomProducts.find(line.name); it != config->randomProducts.end()) {
            // The product gets the address of the config's own entry, not a copy, so the pointer
            // is good only as long as that entry exists. The line's count is not passed on for
            // this kind.
            return std::make_shared<RandomProduct>(line.name, &it->second);
        }
        if (auto it = config->generatedProducts.find(line.name); it != config->generatedProducts.end()) {
            // Generate may return null when there is no candidate or owner; the product is still
            // created then, with a null item.
            return std::make_shared<ItemProduct>(line.name, ProductType::Generated, Generate(it->second), line.count);
        }
    }
    Logger().LogError("Missed product config for " + line.name);
    return nullptr;
}

// An empty itemName picks one of the candidates. A set name creates that item instead, owned by a
// random item of itemOwnerType when itemOwner is -1, or by the given owner id otherwise.
ItemParamsPtr ProductFactory::Generate(const ProductGenerationParams& params) {
    ItemParamsPtr item;
    auto& random = Core::RandomSource::Shared();
    if (params.itemName.empty()) {
        auto candidates = Candidates(params);
        if (candidates.empty()) return nullptr;
        const auto& chosen = candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))];
        // Cloned because SetCount below changes the object, which would otherwise be the one the
        // inventory item handed out.
        item = chosen->Params() ? chosen->Params()->Clone() : nullptr;
    } else if (params.itemOwner == -1) {
        auto owners = InventoryManager::Instance().GetOwnedItems(params.itemOwnerType, 0);
        if (owners.empty()) return nullptr;
        item = ItemParams::Create(params.itemType, params.itemName);
        item->SetOwner(owners[static_cast<size_t>(random.Range(0, static_cast<int32_t>(owners.size())))]->Id());
    } else {
        item = ItemParams::Create(params.itemType, params.itemName);
        item->SetOwner(params.itemOwner);
    }
    if (item) item->SetCount(CountIn(params.minCount, params.maxCount));
    return item;
}

// The product's id must still name a generated entry, its count must lie within the configured
// bounds, and its item's id must be among the owned items of that type and rarity. CanAdd is not
// asked, unlike in Candidates, so an item that can no longer be added does not by itself make the
// saved product outdated.
bool ProductFactory::IsGeneratedProductCurrent(OfferProduct& product) {
    const ProductsConfig* config = Products();
    if (!config) return false;
    auto it = config->generatedProducts.find(product.Id());
    if (it == config->generatedProducts.end()) return false;
    const auto& params = it->second;
    const int32_t count = product.Count();
    if (count < params.minCount || count > params.maxCount) return false;
    auto item = product.Item();
    if (!item) return false;
    std::vector<std::shared_ptr<InventoryItem>> owned;
    for (auto& candidate : InventoryManager::Instance().GetOwnedItems(params.itemType, 0)) {
        if (!candidate) continue;
        if (params.itemRarity != ItemRarity::None && candidate->Rarity() != params.itemRarity) continue;
        owned.push_back(candidate);
    }
    if (owned.empty()) return false;
    return std::any_of(owned.begin(), owned.end(), [&](const auto& c) { return c->Id() == item->Id(); });
}

void ProductFactory::BuildProducts(const std::vector<ProductParams>& lines,
                                   std::vector<std::shared_ptr<OfferProduct>>& out,
                                   const std::vector<ProductSaveData>* saved) {
    for (const auto& line : lines) {
        if (saved) {
            // Matches by name and takes the first hit, so two lines with the same name restore
            // from the same saved entry.
            auto it = std::find_if(saved->begin(), saved->end(),
                                   [&](const ProductSaveData& s) { return s.productName == line.name; });
            if (it != saved->end() &&
                (it->productType == ProductType::Generated || it->productType == ProductType::Created)) {
                std::shared_ptr<OfferProduct> product =
                    std::make_shared<ItemProduct>(it->productName, it->productType, it->productItem, 1);
                // A Created product is kept as saved, without a look at the config. A Generated
                // one that no longer fits, say a count of 5 where the maximum is now 3, is built
                // anew from its line.
                if (it->productType == ProductType::Generated && !IsGeneratedProductCurrent(*product)) {
                    product = Create(line);
                }
                if (product) out.push_back(std::move(product));
                // Skips the Create call below, which would add a second product for the same line.
                continue;
            }
        }
        if (auto product = Create(line)) out.push_back(std::move(product));
    }
}

}  // namespace Quillory
