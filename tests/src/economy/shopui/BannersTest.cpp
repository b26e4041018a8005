/*
 * Checks the data behind offer banners and currency pictures: the saved history of shown banners,
 * the entry that decides whether a banner is due, and the storage that picks a picture by count.
 * OfferBannerEntry takes its last show time from a BannerSaveData, so the first two work together,
 * while the icon storage stands apart. Times are written as text and read as UTC.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shopui/BannerSaveData.h"
#include "economy/shopui/CurrencyOfferIconsStorage.h"
#include "economy/shopui/OfferBannerEntry.h"
#include "progress/items/OfferProduct.h"
#include "support/TestWorld.h"

using namespace Quillory;

namespace {

Engine::DateTime At(const char* text) {
    // value() throws on an empty result, so a mistyped time stops the test instead of passing as a
    // default date.
    return Engine::DateTime::ParseExact(text, "dd.MM.yyyy HH:mm", Engine::DateTimeKind::Utc).value();
}

}  // namespace

TEST(BannerSaveData, RoundTripsAndReadsBadTextAsEmpty) {
    const std::vector<BannerSaveData> list{{OfferType::Fast, "fast_gift", At("01.06.2026 10:00"), At("02.06.2026 11:30")},
                                           {OfferType::Calendary, "chest", Engine::DateTime{}, Engine::DateTime{}}};
    const auto back = BannerSaveData::FromText(BannerSaveData::ToText(list));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].offerType, OfferType::Fast);
    EXPECT_EQ(back[0].offerID, "fast_gift");
    EXPECT_EQ(back[0].offerStartTime, list[0].offerStartTime);
    EXPECT_EQ(back[0].lastShowTime, list[0].lastShowTime);
    // Text that is empty, cut off or not an array reads as an empty list, and so does an array
    // whose only entry has offer type 9 or a negative start time. Nothing is thrown to the caller.
    for (const char* bad : {"", "{", "{}", R"([{"offerType": 9, "offerID": "x", "offerStartTime": 0, "lastShowTime": 0}])",
                            R"([{"offerType": 0, "offerID": "x", "offerStartTime": -5, "lastShowTime": 0}])"}) {
        EXPECT_TRUE(BannerSaveData::FromText(bad).empty()) << bad;
    }
}

TEST(OfferBannerEntry, DueOnlyAfterItsDelaySinceTheLastShow) {
    Testing::TestWorld tw;
    OfferDefinition definition;
    definition.lobbyBannerID = "banner";
    auto record = std::make_shared<ShopOfferRecord>(std::make_shared<ShopOffer>(
        OfferType::Calendary, "chest", definition, ShopOffer::Products{}, nullptr, "", OfferLifetime::TemporaryOffer));
    const BannerSaveData saved{OfferType::Calendary, "chest", Engine::DateTime{}, At("03.06.2026 12:00")};
    OfferBannerStyle style;
    style.showDelaySeconds = 3600;
    // The banner is held back until the last show plus the delay has passed: 12:00 plus 3600
    // seconds is 13:00.
    OfferBannerEntry entry(record, &saved, style);
    EXPECT_EQ(entry.bannerId, "banner");
    EXPECT_FALSE(entry.IsDue(At("03.06.2026 12:59")));
    EXPECT_FALSE(entry.IsDue(At("03.06.2026 13:00")));  // strictly before now
    EXPECT_TRUE(entry.IsDue(At("03.06.2026 13:01")));
    OfferBannerEntry never(record, nullptr, style);
    EXPECT_TRUE(never.IsDue(At("03.06.2026 12:00")));  // never shown for this offer and start
    // The same entry was due a line earlier, so the failed flag alone is enough to hold it back.
    never.failed = true;
    EXPECT_FALSE(never.IsDue(At("03.06.2026 12:00")));
}

TEST(CurrencyOfferIcons, TheFirstRangeHoldingTheCountGivesThePicture) {
    Testing::TestWorld tw;
    // A range includes its min and excludes its max, so 100 belongs to "big" and 500 to no range.
    // The range with an unreadable min and the entry without a currency are dropped, which leaves
    // two ranges and one currency.
    const auto storage = CurrencyOfferIconsStorage::FromJson(Engine::Json::parse(R"({"currencyIcons": [
        {"currency": 2001, "ranges": [{"min": 0, "max": 100, "texture": "small"}, {"min": 100, "max": 500, "texture": "big"},
                                      {"min": "x", "max": 1, "texture": "bad"}]},
        {"ranges": []}]})"));
    const struct {
        int32_t id, count;
        std::optional<std::string> icon;
    } cases[] = {{2001, 0, "small"}, {2001, 99, "small"}, {2001, 100, "big"}, {2001, 500, std::nullopt}, {1001, 10, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(storage.Icon(ItemParams::Create(c.id, c.count)), c.icon) << c.id << ":" << c.count;
    EXPECT_TRUE(storage.HasIcons(ItemParams::Create(2001, 1)));
    EXPECT_FALSE(storage.HasIcons(ItemParams::Create(1001, 1)));
    EXPECT_EQ(storage.currencyIcons.size(), 1u);
    EXPECT_EQ(storage.currencyIcons[0].ranges.size(), 2u);
}
