/*
 * Follows shop offers from their JSON documents to the records a player holds and on to the
 * offer-slots slot. The first two tests read definitions and styles and check which records count
 * as valid. The last one passes records to ProgressOperations::SetOffers, which both queues a sync
 * command and fills the registry's slot; the test reads the command, then applies the slot's tree
 * to a fresh slot and compares the entries.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/catalog/OfferDefinition.h"
#include "progress/catalog/OfferStylesConfig.h"
#include "progress/items/ShopOfferRecord.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"

using namespace Quillory;
using Engine::Json;

namespace {

class OfferRecords : public ProgressFixture {
  protected:
    // The base set-up runs first; the slots are then cleared so that each test starts with no
    // offers left in the registry.
    void SetUp() override {
        ProgressFixture::SetUp();
        ProgressSlotRegistry::ClearAllSlots();
    }
    ProgressSyncManager& M() { return ProgressSyncManager::Instance(); }
    // Returns the registry's own slot by reference, the one SetOffers writes to, so its data shows
    // what the operation stored.
    OfferSlotsSlot& Slot() {
        return *ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    }
};

// "starter" fills the fields under test and carries one unknown key, which the reader has to
// ignore; "bare" is empty, so its fields show their defaults.
const char* kOffers = R"({
  "starter": {"products": [{"name": "coins_small", "count": 2}], "price": "2001:30", "inappID": "com.x.starter",
              "discount": 0.5, "value": 3, "styleID": "gold", "nameLKeys": ["key_1", "key_2"],
              "lobbySlotID": "left", "lobbyBannerID": "b1", "priority": 7, "unknown": 1},
  "bare": {}
})";

}  // namespace

TEST_F(OfferRecords, OfferDocumentsReadIntoDefinitionsAndStyles) {
    const auto offers = Json::parse(kOffers).get<std::map<std::string, OfferDefinition>>();
    const auto& starter = offers.at("starter");
    ASSERT_EQ(starter.products.size(), 1u);
    EXPECT_EQ(starter.products[0].name, "coins_small");
    EXPECT_EQ(starter.products[0].count, 2);
    ASSERT_TRUE(starter.price);
    // A price is written as item id and count, so "2001:30" is 30 of item 2001.
    EXPECT_EQ(starter.price->ToSaveString(), "2001:30");
    EXPECT_EQ(starter.inappID, "com.x.starter");
    EXPECT_FLOAT_EQ(starter.discount, 0.5f);
    EXPECT_FLOAT_EQ(starter.value, 3.0f);
    EXPECT_EQ(starter.styleID, "gold");
    EXPECT_EQ(starter.nameLKeys, (std::vector<std::string>{"key_1", "key_2"}));
    EXPECT_EQ(starter.lobbySlotID, "left");
    EXPECT_EQ(starter.lobbyBannerID, "b1");
    EXPECT_EQ(starter.priority, 7);
    const auto& bare = offers.at("bare");
    EXPECT_TRUE(bare.products.empty());
    EXPECT_FALSE(bare.price);
    EXPECT_EQ(bare.prefab, "");
    EXPECT_EQ(bare.priority, 0);

    const auto styles =
        Json::parse(R"({"parameters": {"gold": {"prefab": "OfferGold", "num": 2, "styleID": "gold"}}})")
            .get<OfferStylesConfig>();
    EXPECT_EQ(styles.Get("gold").prefab, "OfferGold");
    EXPECT_EQ(styles.Get("gold").num, 2);
    // An unknown style gives back an empty one instead of failing, and the log names the id that
    // was asked for.
    EXPECT_EQ(styles.Get("silver").prefab, "");
    EXPECT_TRUE(tw.HasLineContaining("Empty OfferStylesConfig config for \"silver\""));
}

TEST_F(OfferRecords, RecordsAreValidOnlyWithAValidOffer) {
    EXPECT_FALSE(ShopOfferRecord(3, Engine::TimeSpan()).IsValid());
    // A record built from a time span is timed but holds no offer, so it cannot be valid; a
    // default record is neither timed nor valid.
    EXPECT_TRUE(ShopOfferRecord(3, Engine::TimeSpan()).IsTimed());
    EXPECT_EQ(ShopOfferRecord(3, Engine::TimeSpan()).offer, nullptr);
    EXPECT_FALSE(ShopOfferRecord().IsTimed());

    EXPECT_FALSE(ShopOfferRecord(std::make_shared<ShopOffer>("empty", ShopOffer::Products{}, OfferLifetime::Constant))
                     .IsValid());
    ShopOffer::Products products{
        std::make_shared<ItemProduct>("a", ProductType::Created, ItemParams::Create(1001, 5))};
    EXPECT_TRUE(ShopOfferRecord(std::make_shared<ShopOffer>("a", products, OfferLifetime::Constant)).IsValid());
    // One product with a bad item, here id -1, makes the whole offer invalid, although the first
    // product is still good.
    products.push_back(std::make_shared<ItemProduct>("b", ProductType::Created, ItemParams::Create(-1)));
    EXPECT_FALSE(ShopOfferRecord(std::make_shared<ShopOffer>("a", products, OfferLifetime::Constant)).IsValid());
}

// The offer-slots slot stores records as entries, reports them, and reads its own tree back.
TEST_F(OfferRecords, OfferSlotStoresAndAppliesRecords) {
    // The product is 20 of item 1001 taken 2 times, which the stored entry later shows as a single
    // item with count 40.
    auto offer = std::make_shared<ShopOffer>(
        OfferType::Daily, "starter",
        ShopOffer::Products{std::make_shared<ItemProduct>("coins_small", ProductType::Created, ItemParams::Create(1001, 20), 2)},
        OfferLifetime::TemporaryOffer, ItemParams::Create(2001, 30), "offer_5", "key_9", "gold");
    offer->SetTag("DailyGift");
    auto placed = std::make_shared<ShopOfferRecord>(offer);
    placed->done = true;
    placed->slotIndex = 2;
    placed->startTime = Engine::DateTime::UnixEpoch().AddSeconds(1000);
    auto unpriced = std::make_shared<ShopOfferRecord>(
        std::make_shared<ShopOffer>("bare", ShopOffer::Products{}, OfferLifetime::Constant));
    // The null in the middle is skipped: three elements go in and two entries come out, both in
    // the command and in the slot.
    std::vector<std::shared_ptr<ShopOfferRecord>> records{placed, nullptr, unpriced};

    // Neither an empty group name nor a missing list queues a command, so the list of pending
    // commands stays empty.
    ProgressOperations::SetOffers("", records);
    ProgressOperations::SetOffers("daily", std::nullopt);
    EXPECT_TRUE(M().PendingCommands().empty());

    ProgressOperations::SetOffers("daily", records);
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    // This refers into the pending list, so the list must stay unchanged while the command is
    // being read.
    const Json& command = *M().PendingCommands()[0].message;
    EXPECT_EQ(command["id"], 46);
    EXPECT_EQ(command["p"]["c"], "daily");
    ASSERT_EQ(command["p"]["p"].size(), 2u);
    const Json& tree = command["p"]["p"][0];
    EXPECT_EQ(tree["o"], 1);
    EXPECT_EQ(tree["pn"], "starter");
    EXPECT_EQ(tree["sd"], 1000);
    EXPECT_EQ(tree["sn"], 2);
    EXPECT_EQ(tree["pp"], "2001:30");
    // Each element of "pd" is a text that itself holds JSON, so it has to be parsed a second time.
    EXPECT_EQ(Json::parse(tree["pd"][0].get<std::string>())["productName"], "coins_small");
    EXPECT_EQ(command["p"]["p"][1]["pp"], "");

    // The fresh slot is filled from the registry slot's tree alone, so every entry field checked
    // below has been written out and read back.
    auto fresh = Fresh<OfferSlotsSlot>(Slot().Data());
    const auto entries = fresh->GetSlotOffers("daily");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].done);
    EXPECT_EQ(entries[0].offerName, "starter");
    EXPECT_EQ(entries[0].slotNumber, 2);
    ASSERT_EQ(entries[0].products.size(), 1u);
    EXPECT_EQ(entries[0].products[0].productItem->ToSaveString(), "1001:40");
    ASSERT_TRUE(entries[0].price);
    EXPECT_EQ(entries[0].price->ToSaveString(), "2001:30");
    EXPECT_EQ(entries[0].start, placed->startTime);
    EXPECT_EQ(entries[0].inAppId, "offer_5");
    EXPECT_EQ(entries[0].nameKey, "key_9");
    EXPECT_EQ(entries[0].styleId, "gold");
    EXPECT_EQ(entries[0].tag, "DailyGift");
    EXPECT_FALSE(entries[1].price);
    // The record had no start time set, and reading it back gives no value rather than a date of
    // zero.
    EXPECT_FALSE(entries[1].start);
}
