/*
 * Follows the path from shop config documents to products and offers: a product name resolves to
 * an item, random or generated product, and an offer is built either from its definition or from a
 * saved slot entry. Each test starts with the products document in kProducts, delivered through
 * ConfigSystem over the shipped assets. Delivering another document replaces it, and the last test
 * checks that a running resources controller follows such a change by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../../progress/InventoryFixture.h"
#include "economy/shop/CommonOffersConfig.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/OfferFactory.h"
#include "economy/shop/OffersBannersConfig.h"
#include "economy/shop/OffersConfig.h"
#include "economy/shop/OffersRotationConfig.h"
#include "economy/shop/ProductFactory.h"
#include "economy/shop/RandomProduct.h"
#include "economy/shop/ResourcesOffersConfig.h"
#include "economy/shop/ResourcesOffersController.h"
#include "economy/shop/ShopDailyConfig.h"
#include "net/config/ConfigSystem.h"
#include "progress/catalog/IItemAssets.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace Quillory;
using Engine::Json;

namespace {

// The name "both" stands among the item and the random products, which lets a test see which
// section wins. Equal bounds on "cash" fix its generated count at 2, so the result can be checked
// although the product is generated.
const char* kProducts = R"({
  "itemProducts": {"coins": "1001:5", "both": "2001:1"},
  "randomProducts": {"both": {"itemType": 1}, "rare_cat": {"itemType": 2, "itemRarity": 2}},
  "generatedProducts": {"cash": {"itemType": 1, "minCount": 2, "maxCount": 2}}
})";

// The shop products document delivered as the server would, over the shipped assets.
class OfferFactoryTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Deliver(kProducts);
    }
    void Deliver(const std::string& products) {
        // The hash is the length of the text. The two documents used here differ in length and so
        // in hash; another document of the same length as an earlier one would carry the same
        // hash.
        const Json payload{{"ShopProducts_v_1", {{"val", products}, {"hash", products.size()}}}};
        ConfigSystem::Instance().OnConfigInfo(&payload);
        ProductFactory::Config();
    }
    OfferFactory::Definitions Definitions(const char* json) {
        return Json::parse(json).get<OfferFactory::Definitions>();
    }
};

}  // namespace

TEST_F(OfferFactoryTest, ShippedShopDocumentsRead) {
    EXPECT_NE(RemoteConfig<OffersConfig>(ConfigId::ShopCalendaryOffers, false).Value(), nullptr);
    EXPECT_NE(RemoteConfig<OffersRotationConfig>(ConfigId::ShopFastOffers, false).Value(), nullptr);
    EXPECT_NE(RemoteConfig<ResourcesOffersConfig>(ConfigId::ShopResourcesOffers, false).Value(), nullptr);
    EXPECT_NE(RemoteConfig<CommonOffersConfig>(ConfigId::ShopOffersCommon, false).Value(), nullptr);
    RemoteConfig<ShopDailyConfig> daily(ConfigId::ShopDailyOffers, false);
    ASSERT_NE(daily.Value(), nullptr);
    EXPECT_EQ(daily.Value()->cardsSlots, 5);
    EXPECT_EQ(daily.Value()->totalCardsDropWeight, 1);
    RemoteConfig<OffersBannersConfig> banners(ConfigId::ShopOffersBannersConfig, false);
    ASSERT_NE(banners.Value(), nullptr);
    // Get returns a usable entry for the id "missing" too, with a delay of one hour, so the result
    // is used here without a null check.
    EXPECT_EQ(banners.Value()->Get("missing").showDelaySeconds, 3600);
}

TEST_F(OfferFactoryTest, ProductsComeFromTheirConfiguredKind) {
    auto coins = ProductFactory::Create({"coins", 3});
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Type(), ProductType::Item);
    // The count is the configured amount times the requested number: "1001:5" asked for 3 times
    // gives 5 * 3 = 15.
    EXPECT_EQ(coins->Count(), 15);
    auto both = ProductFactory::Create({"both", 1});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Type(), ProductType::Item);  // item products are looked up first
    auto random = ProductFactory::Create({"rare_cat", 1});
    ASSERT_TRUE(random);
    EXPECT_EQ(random->Type(), ProductType::Random);
    // The stub knows a single texture and returns the same icon for any item, so the two Icon()
    // results below tell which lookup each product went through.
    struct NoTextures : IItemAssets {
        std::string Localize(const std::string& key) override { return key; }
        bool HasTexture(const std::string& path) override { return path == "OffersIcons/NONE"; }
        std::optional<std::string> OfferIcon(const ItemParams&) override { return "ItemsIcons/coins_offer"; }
    } assets;
    ItemEnvironment::Current().assets = &assets;
    EXPECT_EQ(random->Icon(), "OffersIcons/NONE");  // no item icon for random products
    EXPECT_EQ(coins->Icon(), "ItemsIcons/coins_offer");
    // The environment holds a pointer to the local stub, so it has to be cleared before the test
    // returns. An ASSERT between setting and clearing it could return early and leave the pointer
    // dangling.
    ItemEnvironment::Current().assets = nullptr;
    EXPECT_FALSE(ProductFactory::Create({"nothing", 1}));

    Inv().Obtain(Ref(kCoins, 10), nullptr, ItemObtainSource::Shop);
    // Five rounds, because a single generated result could meet the bounds by chance; with 2..2
    // every round must give exactly 2.
    for (int i = 0; i < 5; ++i) {
        auto cash = ProductFactory::Create({"cash", 1});
        ASSERT_TRUE(cash && cash->Item());
        EXPECT_EQ(cash->Count(), 2);
        EXPECT_EQ(cash->Type(), ProductType::Generated);
    }
}

TEST_F(OfferFactoryTest, OffersFromDefinitionsAndSaves) {
    // The four definitions cover a product id the catalogue knows, one it does not know, a price
    // in game currency and an offer with no products at all.
    auto defs = Definitions(R"({
      "money": {"products": ["coins:1"], "price": "8001:1", "inappID": "offer_5", "nameLKeys": ["k1", "k2", "k3"],
                "styleID": "gold", "priority": 3},
      "unsold": {"products": ["coins:1"], "price": "8001:1", "inappID": "offer_7"},
      "cash": {"products": ["cash:1"], "price": "2001:5"},
      "empty": {"price": "2001:5"}})");
    auto money = OfferFactory::CreateFromDefinition(OfferType::Calendary, "money", defs, OfferLifetime::TemporaryOffer);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->Price()->ToSaveString(), "8001:299");  // the catalogue's price of offer_5
    EXPECT_EQ(money->StyleId(), "gold");
    EXPECT_EQ(money->Priority(), 3);
    const std::string key = money->NameKey();
    EXPECT_TRUE(std::set<std::string>({"k1", "k2", "k3"}).count(key));
    // The picked name key is remembered for the offer's name, so another offer type or lifetime
    // still gets the same one. If each build picked evenly among the three keys, five matches in a
    // row would happen about once in 3^5 = 243 runs.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(OfferFactory::CreateFromDefinition(OfferType::Fast, "money", defs, OfferLifetime::Constant)->NameKey(), key);
    }
    EXPECT_NE(Engine::PlayerPrefs::Current().GetString(OfferFactory::kNameKeysKey), "");
    EXPECT_EQ(OfferFactory::CreateFromDefinition(OfferType::Fast, "unsold", defs, OfferLifetime::Constant)
                  ->Price()->ToSaveString(),
              "8001:1");  // not in the catalogue: the configured price
    // An empty name, a name without a definition and a definition without products each give a
    // null offer, so callers have to check the result.
    EXPECT_FALSE(OfferFactory::CreateFromDefinition(OfferType::Fast, "", defs, OfferLifetime::Constant));
    EXPECT_FALSE(OfferFactory::CreateFromDefinition(OfferType::Fast, "gone", defs, OfferLifetime::Constant));
    EXPECT_FALSE(OfferFactory::CreateFromDefinition(OfferType::Fast, "empty", defs, OfferLifetime::Constant));

    // A created (daily card) offer rebuilds wholly from its save, without a definition.
    OfferSlotEntry card;
    card.offerName = "card_1";
    // The product has no name to look up, so its item must be taken from the entry; the
    // definitions passed below are empty as well.
    card.products.emplace_back("", ItemParams::Create(kCoins, 7), ProductType::Created);
    card.price = ItemParams::Create(kGems, 10);
    card.tag = "DailyGift";
    auto rebuilt = OfferFactory::CreateFromSave(OfferType::Daily, OfferLifetime::Daily, card, {});
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->Items()[0]->ToSaveString(), "1001:7");
    EXPECT_EQ(rebuilt->Price()->ToSaveString(), "2001:10");
    EXPECT_EQ(rebuilt->Tag(), "DailyGift");

    // A saved generated product keeps its item while it fits, and is generated again once it does not.
    Inv().Obtain(Ref(kCoins, 10), nullptr, ItemObtainSource::Shop);
    OfferSlotEntry saved;
    saved.offerName = "cash";
    saved.products.emplace_back("cash", ItemParams::Create(kCoins, 2), ProductType::Generated);
    auto kept = OfferFactory::CreateFromSave(OfferType::Calendary, OfferLifetime::TemporaryOffer, saved, defs);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Items()[0]->ToSaveString(), "1001:2");
    saved.products[0].productItem = ItemParams::Create(kCoins, 9);  // outside 2..2
    auto again = OfferFactory::CreateFromSave(OfferType::Calendary, OfferLifetime::TemporaryOffer, saved, defs);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Items()[0]->Count(), 2);
    // The saved products alone are not enough for an offer with a named product: once its
    // definition is gone, the entry gives null.
    saved.offerName = "gone";
    EXPECT_FALSE(OfferFactory::CreateFromSave(OfferType::Calendary, OfferLifetime::TemporaryOffer, saved, defs));
}

TEST_F(OfferFactoryTest, ResourcesOffersFollowANewProductsDocument) {
    // No in-app controller is started in this test, so the catalogue is marked as loaded by hand.
    InAppProductCatalog::Instance().SetIsLoaded(true);
    ResourcesOffersController resources;
    resources.Init();
    EXPECT_TRUE(resources.Offers().empty());  // the shipped offers name products this document lacks
    // Nothing is called on the controller after this delivery: the new document alone must make it
    // build its offers again.
    Deliver(R"({"itemProducts": {"gems_50": "2001:50", "coins_100": "1001:100"}})");
    ASSERT_EQ(resources.Offers().size(), 2u);
    EXPECT_EQ(resources.Gems().at(0)->offer->Id(), "gems_pack_small");
    // One "coins_100" is 100 coins, and the offer holds five of them: 5 * 100 = 500.
    EXPECT_EQ(resources.Coins().at(0)->offer->Items().at(0)->ToSaveString(), "1001:500");
}
