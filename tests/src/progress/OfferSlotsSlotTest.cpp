/*
 * Tests how the offer-slots slot reads, writes and resets its tree: groups of offer entries under
 * "s", completed conditions under "ccc", offer queues by index under "ccpq" and the daily update
 * time under "dsut". Most tests pass a tree through Fresh and compare the entries or the JSON text
 * that come out. Odd input is dropped or replaced by a default piece by piece, so a bad part does
 * not cost the good parts beside it. The remaining tests use the setters and check that the
 * written tree reads back the same.
 */
#include "ProgressFixture.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/ProgressSlotFactory.h"

using Engine::Json;
using namespace Quillory;

namespace {

using OfferSlotsSlotTest = ProgressFixture;

// The start of year 1 counted from the Unix epoch: 719162 days of 86400 seconds, negative because
// it lies before 1970. The slot writes this value when it has no usable update time.
constexpr int64_t MinDateSeconds = -62135596800;

// Apply replaces the slot's whole contents, so the result depends on the given tree alone.
std::unique_ptr<OfferSlotsSlot> Fresh(const Json& tree) {
    auto slot = Slot::Create<OfferSlotsSlot>();
    slot->Apply(tree);
    return slot;
}

}  // namespace

TEST_F(OfferSlotsSlotTest, FactoryCreatesIt) {
    auto slot = ProgressSlotFactory::Create(ProgressSlotId::OfferSlots);
    ASSERT_NE(dynamic_cast<OfferSlotsSlot*>(slot.get()), nullptr);
    EXPECT_EQ(slot->Name(), "OfferSlots");
    EXPECT_EQ(slot->StorageKey(), "SlotData_OfferSlots");
}

TEST_F(OfferSlotsSlotTest, EntryFieldsRead) {
    struct Case {
        const char* tree;
        bool done;
        int32_t slotNumber;
        const char* offerName;
    };
    // Number texts are read as numbers, and "o" counts as done when it is above zero: "3" is done,
    // while 0, -1 and the boolean true are not. 4294967296 does not fit an int32, so the slot
    // number falls back to 0. A number given as the name becomes the text "5".
    const Case cases[] = {
        {R"({"o":1,"sn":2,"pn":"x"})", true, 2, "x"},
        {R"({"o":true})", false, 0, ""},
        {R"({"o":"3","sn":"7"})", true, 7, ""},
        {R"({"o":0,"sn":"x","pn":5})", false, 0, "5"},
        {R"({"o":-1,"sn":4294967296})", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tree);
        // The case's entry is wrapped as the single element of group "g".
        auto slot = Fresh(Json{{"s", {{"g", {Json::parse(c.tree)}}}}});
        auto entries = slot->GetSlotOffers("g");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].done, c.done);
        EXPECT_EQ(entries[0].slotNumber, c.slotNumber);
        EXPECT_EQ(entries[0].offerName, c.offerName);
        EXPECT_FALSE(entries[0].start.has_value());
        EXPECT_EQ(entries[0].price, nullptr);
    }
}

TEST_F(OfferSlotsSlotTest, TreesOfOddShapes) {
    struct Case {
        const char* tree;
        const char* data;
    };
    // A group that is not a list stays as an empty group, and elements that are not dictionaries
    // are skipped. Queues need a whole-number key and a list, so "z" and "2" fall out. Repeated
    // conditions keep their first place: b, a, b becomes b, a. A time is also read from text, but
    // one that is no number or is out of range becomes the minimum date.
    const Case cases[] = {
        {R"({"s":{"a":5}})", R"({"s":{"a":[]},"ccc":[],"ccpq":{},"dsut":-62135596800})"},
        {R"({"s":{"a":[1,"x",{"sn":3}]}})",
         R"({"s":{"a":[{"o":0,"pn":"","sn":3,"pd":[],"pp":"","pii":"","psi":"","pt":"","nlk":""}]},"ccc":[],"ccpq":{},"dsut":-62135596800})"},
        {R"({"ccpq":{"1":["x","y"],"z":["w"],"2":3}})", R"({"s":{},"ccc":[],"ccpq":{"1":["x","y"]},"dsut":-62135596800})"},
        {R"({"ccc":["b","a","b"],"dsut":"86400"})", R"({"s":{},"ccc":["b","a"],"ccpq":{},"dsut":86400})"},
        {R"({"s":[],"ccc":{},"ccpq":[],"dsut":"x"})", R"({"s":{},"ccc":[],"ccpq":{},"dsut":-62135596800})"},
        {R"({"dsut":9223372036854775807})", R"({"s":{},"ccc":[],"ccpq":{},"dsut":-62135596800})"},
        {R"([1,2])", R"({"s":{},"ccc":[],"ccpq":{},"dsut":-62135596800})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tree);
        EXPECT_EQ(Fresh(Json::parse(c.tree))->ToJson(), c.data);
    }
}

TEST_F(OfferSlotsSlotTest, ApplyReplacesEverythingAndClearEmpties) {
    auto slot = Fresh(Json::parse(R"({"s":{"a":[{"sn":1}]},"ccc":["c"],"ccpq":{"1":["x"]},"dsut":100})"));
    EXPECT_EQ(slot->DailySlotUpdatedTime(), *OfferSlotsSlot::FromUnixSeconds(100));
    EXPECT_EQ(slot->OfferIdsByIndex().at(1), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(slot->CompletedConditions().contains("c"));
    slot->Apply(Json::parse(R"({"ccc":["d"]})"));
    // Keys missing from the new tree are reset, not kept: the old group, the queue and the time
    // 100 are all gone.
    EXPECT_EQ(slot->ToJson(), R"({"s":{},"ccc":["d"],"ccpq":{},"dsut":-62135596800})");
    slot->Clear();
    EXPECT_EQ(slot->Data()["dsut"], MinDateSeconds);
    EXPECT_EQ(slot->ToJson(), R"({"s":{},"ccc":[],"ccpq":{},"dsut":-62135596800})");
}

TEST_F(OfferSlotsSlotTest, EntryRoundTripWithStartProductsAndPrice) {
    auto slot = Slot::Create<OfferSlotsSlot>();
    OfferSlotEntry withStart;
    withStart.done = true;
    withStart.offerName = "Gift";
    withStart.start = OfferSlotsSlot::FromUnixSeconds(1700000000);
    withStart.slotNumber = 4;
    withStart.products.emplace_back("p1", ItemParamsJsonConverter::Parse("1001:50"), ProductType::Item);
    withStart.price = ItemParamsJsonConverter::Parse("1001:5");
    withStart.tag = "DailyGift";
    // Left at its defaults to show how absent values are written: no "sd" key at all, but an empty
    // text for the price.
    OfferSlotEntry noStart;
    slot->SetSlotEntries("g", {withStart, noStart});

    Json data = slot->Data();
    const Json& first = data["s"]["g"][0];
    EXPECT_EQ(first["sd"], 1700000000);
    // A product is stored as a JSON text inside the list, not as a nested object.
    EXPECT_EQ(first["pd"], (Json{R"({"productName":"p1","productItem":"1001:50","productType":1})"}));
    EXPECT_EQ(first["pp"], "1001:5");
    EXPECT_FALSE(data["s"]["g"][1].contains("sd"));
    EXPECT_EQ(data["s"]["g"][1]["pp"], "");

    auto copy = Fresh(data);
    auto entries = copy->GetSlotOffers("g");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].start, withStart.start);
    ASSERT_EQ(entries[0].products.size(), 1u);
    EXPECT_EQ(entries[0].products[0].productName, "p1");
    EXPECT_EQ(entries[0].products[0].productType, ProductType::Item);
    ASSERT_NE(entries[0].products[0].productItem, nullptr);
    EXPECT_EQ(entries[0].products[0].productItem->ToSaveString(), "1001:50");
    ASSERT_NE(entries[0].price, nullptr);
    EXPECT_EQ(entries[0].price->ToSaveString(), "1001:5");
    EXPECT_EQ(entries[0].tag, "DailyGift");
    EXPECT_FALSE(entries[1].start.has_value());
    EXPECT_EQ(entries[1].price, nullptr);
    // Comparing the full texts also covers the fields that are not checked one by one above.
    EXPECT_EQ(copy->ToJson(), slot->ToJson());
}

TEST_F(OfferSlotsSlotTest, InvalidPriceAndCorruptProductAreDropped) {
    // In the raw string the backslashes belong to the JSON, so the second product is a text with
    // quoted keys inside. The first product cannot be parsed and the price text yields no item.
    auto slot = Fresh(Json::parse(R"({"s":{"g":[{"pp":"987654321","pd":["{not json",
        "{\"productName\":\"ok\",\"productItem\":\"1001:2\",\"productType\":0}"],"pn":"kept"}]}})"));
    auto entries = slot->GetSlotOffers("g");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].price, nullptr);
    // The damage stays local: the entry keeps its name and its second product, and the failed
    // parse is logged.
    EXPECT_EQ(entries[0].offerName, "kept");
    ASSERT_EQ(entries[0].products.size(), 1u);
    EXPECT_EQ(entries[0].products[0].productName, "ok");
    EXPECT_TRUE(tw.HasLineContaining("Parsing OfferSlotsSlotError:"));
}

TEST_F(OfferSlotsSlotTest, GettersAndSetters) {
    auto slot = Slot::Create<OfferSlotsSlot>();
    auto missing = slot->GetSlotOffers("none");
    // Changing the returned list leaves the slot alone, and asking for an unknown group does not
    // create one in the tree.
    missing.push_back(OfferSlotEntry{});
    EXPECT_TRUE(slot->GetSlotOffers("none").empty());
    EXPECT_EQ(slot->Data()["s"], Json::object());

    slot->SetOfferQueues(OfferSlotsSlot::Queues{{3, {"a"}}});
    // An empty optional means no change, so the queue set just before is still there at the end;
    // the conditions follow the same rule.
    slot->SetOfferQueues(std::nullopt);
    slot->SetCompletedConditions(OfferSlotsSlot::Conditions{"c1"});
    slot->SetCompletedConditions(std::nullopt);
    slot->SetDailySlotUpdatedTime(*OfferSlotsSlot::FromUnixSeconds(60));
    EXPECT_EQ(slot->ToJson(), R"({"s":{},"ccc":["c1"],"ccpq":{"3":["a"]},"dsut":60})");
}
