/*
 * Turns offer definitions or saved slot entries into ShopOffer objects, with price and title
 * resolved on the way. Offers based on a definition take their price from PriceOf, which may
 * consult the product catalogue, and their title from TitleKeyOf, which remembers a random choice
 * in the preferences. Saved offers with created products bypass both and are rebuilt from the save
 * alone. A failed lookup is logged and gives null, so callers must check the result.
 */
#include "economy/shop/OfferFactory.h"

#include <charconv>

#include "core/logging/FeatureLogger.h"
#include "core/settings/Defs.h"
#include "core/tools/RandomSource.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/ProductFactory.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

namespace {

Core::FeatureLogger Logger() { return Core::FeatureLogger("OfferFactory", Core::Defs::IsVerboseLogging); }

constexpr int32_t kMoneyId = 8001;

}  // namespace

ItemParamsPtr OfferFactory::PriceOf(const OfferDefinition& definition) {
    if (definition.price && definition.price->Id() == kMoneyId) {
        if (const auto* product = InAppProductCatalog::Instance().FindProduct(definition.inappID)) {
            int32_t amount = 0;
            const std::string& text = product->price;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
            // The whole text has to be a number: "299" becomes an amount of 299, while "2.99"
            // stops at the dot and falls through to the definition's own price. An amount too
            // large for int32_t also falls through.
            if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
                Logger().Log("Create InApp Offer for " + definition.inappID);
                return ItemParams::Create(kMoneyId, amount);
            }
        }
    }
    return definition.price ? definition.price->Clone() : nullptr;
}

// No keys give an empty string and a single key is returned without touching the preferences. With
// several, one is drawn at random and stored under the offer's name, so the title stays the same
// each time the offer is rebuilt.
std::string OfferFactory::TitleKeyOf(const std::string& name, const OfferDefinition& definition) {
    const auto& keys = definition.nameLKeys;
    if (keys.empty()) return std::string();
    if (keys.size() == 1) return keys[0];
    auto& prefs = Engine::PlayerPrefs::Current();
    Engine::Json map = Engine::JsonText::Parse(prefs.GetString(kNameKeysKey, ""), nullptr, false);
    // Missing or unreadable text, or JSON that is not an object, starts an empty map; the member
    // access below needs an object.
    if (map.is_discarded() || !map.is_object()) map = Engine::Json::object();
    std::string key;
    if (auto it = map.find(name); it != map.end() && it->is_string()) {
        key = it->get<std::string>();
    } else {
        key = keys[static_cast<size_t>(Core::RandomSource::Shared().Range(0, static_cast<int32_t>(keys.size())))];
        map[name] = key;
        prefs.SetString(kNameKeysKey, map.dump());
    }
    // Covers an empty key, whether stored earlier or just drawn.
    return key.empty() ? keys[0] : key;
}

std::shared_ptr<ShopOffer> OfferFactory::CreateFromDefinition(OfferType type, const std::string& name,
                                                              const Definitions& definitions, OfferLifetime lifetime) {
    // An empty name returns null without a log entry, unlike an unknown name or a definition with
    // no products.
    if (name.empty()) return nullptr;
    auto it = definitions.find(name);
    if (it == definitions.end()) {
        Logger().LogError("Can't find offer " + name);
        return nullptr;
    }
    const OfferDefinition& definition = it->second;
    if (definition.products.empty()) {
        Logger().LogError("Products is null! " + name + "!");
        return nullptr;
    }
    ShopOffer::Products products;
    ProductFactory::BuildProducts(definition.products, products, nullptr);
    return std::make_shared<ShopOffer>(type, name, definition, std::move(products), PriceOf(definition),
                                       TitleKeyOf(name, definition), lifetime);
}

std::shared_ptr<ShopOffer> OfferFactory::CreateFromSave(OfferType type, OfferLifetime lifetime,
                                                        const OfferSlotEntry& saved, const Definitions& definitions) {
    std::shared_ptr<ShopOffer> offer;
    // One Created product is enough to rebuild the whole offer from the save, so its name need not
    // exist in the definitions.
    const bool created = std::any_of(saved.products.begin(), saved.products.end(),
                                     [](const ProductSaveData& p) { return p.productType == ProductType::Created; });
    if (created) {
        ShopOffer::Products products;
        for (const auto& p : saved.products) {
            products.push_back(std::make_shared<ItemProduct>(p.productName, p.productType, p.productItem, 1));
        }
        offer = std::make_shared<ShopOffer>(type, saved.offerName, std::move(products), lifetime, saved.price,
                                            saved.inAppId, saved.nameKey, saved.styleId);
    } else {
        auto it = definitions.find(saved.offerName);
        if (it == definitions.end()) {
            Logger().LogError("Can't find offer " + saved.offerName);
            return nullptr;
        }
        const OfferDefinition& definition = it->second;
        ShopOffer::Products products;
        // The saved products are handed over together with the definition's, where a new offer
        // passes null.
        ProductFactory::BuildProducts(definition.products, products, &saved.products);
        offer = std::make_shared<ShopOffer>(type, saved.offerName, definition, std::move(products), PriceOf(definition),
                                            TitleKeyOf(saved.offerName, definition), lifetime);
    }
    // Neither constructor call above receives the tag, so it is restored here for both branches.
    offer->SetTag(saved.tag);
    return offer;
}

std::shared_ptr<ShopOffer> OfferFactory::CreateBare(const std::string& id, OfferLifetime lifetime,
                                                    std::shared_ptr<OfferProduct> product) {
    ShopOffer::Products products;
    // A null product is left out, giving an offer with no products rather than a null offer.
    if (product) products.push_back(std::move(product));
    return std::make_shared<ShopOffer>(id, std::move(products), lifetime);
}

}  // namespace Quillory
