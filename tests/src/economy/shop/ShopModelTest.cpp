/*
 * Checks how the shop's data goes from JSON text to config objects, and how products, offers and
 * buyer cohorts are worked out from such data. The parsing tests feed inline documents to the
 * readers, with good, partial and bad input side by side. Tests that build items use the ShopModel
 * fixture, which takes its setup and item helpers from InventoryFixture. The cohort tests mostly
 * take their ranges from a default-constructed CommonOffersConfig, so a change to the built-in
 * ranges changes the results expected here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../../progress/InventoryFixture.h"
#include "economy/shop/CohortCalculator.h"
#include "economy/shop/CommonOffersConfig.h"
#include "economy/shop/OffersConfig.h"
#include "economy/shop/OffersRotationConfig.h"
#include "economy/shop/ProductValidationItemDependence.h"
#include "economy/shop/RandomProduct.h"
#include "economy/shop/ResourcesOffersConfig.h"
#include "economy/shop/ShopDailyConfig.h"
#include "progress/catalog/ProductParams.h"
#include "progress/items/ShopOffer.h"

using namespace Quillory;
using Engine::Json;

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class ShopModel : public InventoryFixture {};

}  // namespace

TEST(ProductParamsText, ReadsAndWritesNameAndCount) {
    struct Case {
        const char* text;
        bool some;
        const char* name;
        int32_t count;
    };
    // A text without a name gives no value at all, while a missing or unreadable count falls back
    // to 1. A comma inside the count is a thousands separator, so "gems:1,000" gives 1000 and not
    // 1.
    for (const Case& c : {Case{"gems", true, "gems", 1}, Case{"gems:3", true, "gems", 3}, Case{"gems:abc", true, "gems", 1},
                          Case{":", false, "", 0}, Case{"", false, "", 0}, Case{"gems:1,000", true, "gems", 1000}}) {
        auto p = ProductParamsJsonConverter::Parse(c.text);
        ASSERT_EQ(p.has_value(), c.some) << c.text;
        // A case that expects no value ends here, because reading the name from an empty optional
        // would be undefined.
        if (!p) continue;
        EXPECT_EQ(p->name, c.name) << c.text;
        EXPECT_EQ(p->count, c.count) << c.text;
    }
    EXPECT_EQ(Json(ProductParams{"coins", 20}), Json("coins:20"));
    // Definitions take the text form; the object form of older documents still reads.
    auto d = Json::parse(R"({"products": ["a:2", {"name": "b", "count": 4}, ""]})").get<OfferDefinition>();
    // The empty text keeps its place as a product with an empty name, so the list is as long as
    // the array in the document.
    ASSERT_EQ(d.products.size(), 3u);
    EXPECT_EQ(d.products[0].count, 2);
    EXPECT_EQ(d.products[1].name, "b");
    EXPECT_EQ(d.products[2].name, "");  // skipped by the product factory
}

TEST(CommonOffersConfigTest, ParsesRangesAndKeepsDefaultsOnBadInput) {
    CommonOffersConfig fresh;
    EXPECT_EQ(fresh.CohortRanges().size(), 4u);
    struct Amount {
        int64_t x;
        OfferCohort cohort;
    };
    // The amounts 10 and 11 sit on both sides of a default boundary: 10 still counts as Minnows
    // and 11 is already Dolphins. An off-by-one in either range fails here.
    for (const Amount& a : {Amount{0, OfferCohort::NotPaying}, Amount{10, OfferCohort::Minnows},
                            Amount{11, OfferCohort::Dolphins}, Amount{21, OfferCohort::Whales}}) {
        EXPECT_EQ(CohortCalculator::CohortOf(a.x, &fresh.CohortRanges()), a.cohort) << a.x;
    }

    // An open side of a range becomes the end of int32: "5:" gives 5 to kMax and ":5" gives kMin
    // to 5. The two ranges replace the four defaults instead of being merged with them, and they
    // are stored under 1 for Minnows and 3 for Whales.
    auto c = Json::parse(R"({"updateTimeUTC": "09:30", "_cohorts": {"Minnows": "5:", "Whales": ":5"}})").get<CommonOffersConfig>();
    EXPECT_EQ(c.UpdateTime().Ticks(), Engine::TimeSpan::FromSeconds(int64_t{9 * 3600 + 30 * 60}).Ticks());
    ASSERT_EQ(c.CohortRanges().size(), 2u);
    EXPECT_EQ(c.CohortRanges().at(1).minimum, 5);
    EXPECT_EQ(c.CohortRanges().at(1).maximum, kMax);
    EXPECT_EQ(c.CohortRanges().at(3).minimum, kMin);
    EXPECT_EQ(c.CohortRanges().at(3).maximum, 5);

    // A bad range or cohort name keeps the ranges; a bad time keeps 11:00 instead of failing the load.
    for (const char* bad : {R"({"_cohorts": {"Minnows": "5"}})", R"({"_cohorts": {"Sharks": "1:2"}})",
                            R"({"_cohorts": {"Minnows": "x:2"}})"}) {
        auto b = Json::parse(bad).get<CommonOffersConfig>();
        EXPECT_EQ(b.CohortRanges().size(), 4u) << bad;
    }
    auto late = Json::parse(R"({"updateTimeUTC": "25:99"})").get<CommonOffersConfig>();
    EXPECT_EQ(late.UpdateTime().Ticks(), Engine::TimeSpan::FromSeconds(int64_t{11 * 3600}).Ticks());
}

TEST(OffersDocuments, RotationAndCalendarDocumentsRead) {
    // The inner keys of rawOffersRotation are indexes into updateHours. Index 0 has hour 5 and
    // index 2 has hour 7, so "a" and "c" become the entries {5, "a"} and {7, "c"} of group -1.
    auto fast = Json::parse(R"({"startDate": "01.06.2024/00:00", "endDate": "30.06.2024/00:00",
        "rotationSettings": {"updateHours": {"0": 5, "2": 7}},
        "rawOffersRotation": {"-1": {"0": "a", "1": "b", "2": "c"}, "3": {"0": "w"}},
        "offers": {"a": {"products": ["coins:1"]}}})").get<OffersRotationConfig>();
    ASSERT_TRUE(fast.startDate);
    EXPECT_EQ(fast.startDate->ToString("dd.MM.yyyy"), "01.06.2024");
    const auto& common = fast.offersRotation.at(-1);
    ASSERT_EQ(common.size(), 2u);  // index 1 has no hours
    EXPECT_EQ(common[0], (OffersRotationConfig::Entry{5, "a"}));
    EXPECT_EQ(common[1], (OffersRotationConfig::Entry{7, "c"}));
    EXPECT_EQ(fast.offersRotation.at(3).size(), 1u);
    // Without rotationSettings there is no hour to pair with an offer. The group is then left out
    // entirely, not kept with an empty list.
    auto bare = Json::parse(R"({"rawOffersRotation": {"-1": {"0": "a"}}})").get<OffersRotationConfig>();
    EXPECT_TRUE(bare.offersRotation.empty());

    auto calendar = Json::parse(R"({"startDate": "01.01.2026/00:00", "slotsCount": 2, "slotsUpdateDays": {"1": 3},
        "commonOffersRotation": {"1": {"01.06.2024": "A"}}, "cohortOffersRotation": {"2": {"1": {"01.06.2024": "D"}}},
        "contextOffers": {"won": {"2": ["ctx"]}}, "contextStatisticConditions": {"won": {"statKey": "w", "statCount": 5}},
        "cohortsOffers": {"ctx": {"-1": "A"}}, "offers": {"A": {"products": ["coins:1"], "priority": 4}}})")
                        .get<OffersConfig>();
    EXPECT_EQ(calendar.slotsCount, 2);
    EXPECT_EQ(calendar.cohortOffersRotation.at(2).at(1).at("01.06.2024"), "D");
    EXPECT_EQ(calendar.contextOffers.at("won").at(2), std::vector<std::string>{"ctx"});
    EXPECT_FLOAT_EQ(calendar.contextStatisticConditions.at("won").statCount, 5.0f);
    EXPECT_EQ(calendar.offers.at("A").priority, 4);
    // A start date in another form makes the whole load throw, unlike the update time of
    // CommonOffersConfig, which falls back to its default.
    EXPECT_THROW(Json::parse(R"({"startDate": "2026-01-01"})").get<OffersConfig>(), std::exception);
}

TEST_F(ShopModel, ProductsCountValidityAndIcons) {
    // The count is the item's own count times the product's multiplier, 4 * 3 = 12. Item() already
    // carries the multiplied count, so a caller must not multiply it again.
    ItemProduct twelve("coins", ProductType::Item, Ref(kCoins, 4), 3);
    EXPECT_EQ(twelve.Count(), 12);
    EXPECT_EQ(twelve.Item()->Count(), 12);
    EXPECT_TRUE(twelve.IsValid());
    // An item id that is not known and a missing item both make the product invalid. ItemType()
    // still answers None without an item, so it can be asked before IsValid().
    ItemProduct unknown("x", ProductType::Item, ItemParams::Create(987654), 1);
    EXPECT_FALSE(unknown.IsValid());
    ItemProduct none("y", ProductType::Item, nullptr, 1);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.ItemType(), ItemType::None);

    ProductGenerationParams cats;
    cats.itemType = ItemType::Cat;
    cats.minCount = 7;
    cats.maxCount = 7;
    RandomProduct random("rare_cat", &cats);
    EXPECT_EQ(random.Count(), 1);  // the stored count, whatever is generated
    EXPECT_EQ(random.Title(), "key_0826");
    // The title follows the product's name and not its params: the same params give "unknown"
    // under a name that has no title.
    EXPECT_EQ(RandomProduct("other", &cats).Title(), "unknown");

    // An offer needs at least one product, and a single invalid product makes the whole offer
    // invalid. Items() of the mixed offer still returns both entries, the invalid one included.
    ShopOffer empty("e", {}, OfferLifetime::Constant);
    EXPECT_FALSE(empty.IsValid());
    ShopOffer mixed("m", {std::make_shared<ItemProduct>(twelve), std::make_shared<ItemProduct>(unknown)},
                    OfferLifetime::Constant);
    EXPECT_FALSE(mixed.IsValid());
    ASSERT_EQ(mixed.Items().size(), 2u);
    EXPECT_EQ(mixed.Items()[0]->Count(), 12);
}

TEST_F(ShopModel, DependencesOfProducts) {
    // A default-constructed dependence sets no limit on the item, so it matches coins and a cat
    // alike.
    ProductValidationItemDependence any;
    EXPECT_TRUE(any.Matches(*Ref(kCoins, 1)));
    EXPECT_TRUE(any.Matches(*Ref(kCat, 1, 5)));
    ProductValidationItemDependence cat{ItemType::Cat, kCat, -1};
    EXPECT_TRUE(cat.Matches(*Ref(kCat, 1, 3)));
    EXPECT_FALSE(cat.Matches(*Ref(kCoins, 1)));

    ItemProduct coins("coins", ProductType::Item, Ref(kCoins, 5), 1);
    // Create has two ways to report nothing. An empty list means the item brings no dependence,
    // while no value at all means the product holds no item, as in the last case below, so test
    // the result before reading the list.
    auto none = ProductValidationItemDependence::Create(coins);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());  // a counter is no unique item
    ItemProduct cat1("cat", ProductType::Item, Ref(kCat, 1), 1);
    auto one = ProductValidationItemDependence::Create(cat1);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].itemId, kCat);
    ItemProduct nothing("n", ProductType::Item, nullptr, 1);
    EXPECT_FALSE(ProductValidationItemDependence::Create(nothing));
}

TEST(CohortCalculatorTest, GapsBetweenPurchasesDropCohorts) {
    CommonOffersConfig config;
    // This points into config, which therefore has to live as long as the pointer is used.
    const auto* ranges = &config.CohortRanges();
    // Purchase times are in seconds, so gaps can be written as a number of days times this.
    constexpr int64_t day = 86400;
    EXPECT_EQ(CohortCalculator::Calculate({}, ranges), OfferCohort::NotPaying);
    EXPECT_EQ(CohortCalculator::Calculate({{100, 5}}, ranges), OfferCohort::Minnows);
    // A gap of ten days drops nothing, so the amounts simply add up: 5 + 10 = 15, which is
    // Dolphins.
    EXPECT_EQ(CohortCalculator::Calculate({{100, 5}, {100 + 10 * day, 10}}, ranges), OfferCohort::Dolphins);
    // 50 days drop two cohorts: the sum restarts at 0, then +3.
    EXPECT_EQ(CohortCalculator::Calculate({{100 + 60 * day, 3}, {100, 5}, {100 + 10 * day, 10}}, ranges),
              OfferCohort::Minnows);
    // 21 days drop one cohort: 25 (Whales) -> Dolphins' minimum + 1 = 11, +0.
    EXPECT_EQ(CohortCalculator::Calculate({{100, 25}, {100 + 21 * day, 0}}, ranges), OfferCohort::Dolphins);
    // A cohort without a range restarts the sum at 0 instead of failing.
    CommonOffersConfig::Ranges partial;
    partial.insert({3, {20, kMax, OfferCohort::Whales}});
    // The first purchase gives Whales, and the gap drops it to Dolphins, which has no range here.
    // The sum restarts at 0 and becomes 1, an amount that the only range does not hold, so the
    // answer is NotPaying.
    EXPECT_EQ(CohortCalculator::Calculate({{100, 25}, {100 + 30 * day, 1}}, &partial), OfferCohort::NotPaying);
    // Without ranges the answer is Common even though there is a purchase, which keeps it apart
    // from NotPaying.
    EXPECT_EQ(CohortCalculator::Calculate({{100, 5}}, nullptr), OfferCohort::Common);
}

TEST_F(ShopModel, DailyEntriesTakeTheirKeysAndDropWeightsAreSummed) {
    ShopDailyConfig defaults;
    EXPECT_EQ(defaults.cardsSelectionsCount, 10);
    EXPECT_EQ(defaults.cardPrice->ToSaveString(), "2001:10");
    // An entry's id is its key in the map, so "o" wins over the "other" written inside it. The
    // total weight sums the cardsDrop chances alone, 4 + 6 = 10, and leaves out the chances of
    // gifts and offers.
    auto c = Json::parse(R"({"cardsDrop": {"a": {"minCount": 1, "maxCount": 3, "chance": 4}, "b": {"chance": 6}},
        "dailyGifts": {"gift": {"chance": 2}, "NONE": {"chance": 1}}, "dailyOffers": {"o": {"id": "other", "chance": 3}},
        "firstGifts": {"1": "gift"}, "cardsBonuses": {"3": 2}})").get<ShopDailyConfig>();
    EXPECT_EQ(c.totalCardsDropWeight, 10);
    EXPECT_EQ(c.dailyGifts.at("NONE").id, "NONE");
    EXPECT_EQ(c.dailyOffers.at("o").id, "o");
    EXPECT_EQ(c.firstGifts.at(1), "gift");
    EXPECT_EQ(c.cardsBonuses.at(3), 2);
    // The document does not mention cardsSlots, so this is the default that survives the load.
    EXPECT_EQ(c.cardsSlots, 5);
}
