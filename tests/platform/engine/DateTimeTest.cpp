/*
 * Checks date formatting, parsing, range limits and zone conversion against fixed dates. The
 * formatting and parsing tests work on plain values, while the zone test first replaces the clock
 * and offset functions of its world, so that "now" is the same on every run.
 */
#include <gtest/gtest.h>

#include "platform/engine/DateTime.h"
#include "support/TestWorld.h"

using namespace Engine;

TEST(DateTime, CivilFieldsAndFormats) {
    DateTime d(2024, 3, 5, 7, 8, 9, 45);
    EXPECT_EQ(d.ToString("dd.MM.yyyy"), "05.03.2024");
    EXPECT_EQ(d.ToString("yyyy-MM-ddTHH:mm:ss"), "2024-03-05T07:08:09");
    // Quoted letters are copied as they stand, and fff pads the 45 milliseconds to 045.
    EXPECT_EQ(d.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'"), "2024-03-05T07:08:09.045Z");
    EXPECT_EQ(d.ToString("d/M/yy h:m tt"), "5/3/24 7:8 AM");
    EXPECT_EQ(d.ToString("ddd dddd MMM MMMM"), "Tue Tuesday Mar March");
    EXPECT_EQ(d.ToString("s"), "2024-03-05T07:08:09");
    // Days count from Sunday as 0, so this Tuesday is 2.
    EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), 2);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
}

TEST(DateTime, ParsesExactAndGeneralForms) {
    auto e = DateTime::ParseExact("2020-01-02T03:04:05.678Z", "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", DateTimeKind::Utc);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ToString("o"), "2020-01-02T03:04:05.6780000Z");
    // An exact format has no optional parts: the text lacks the fraction that .fff demands.
    EXPECT_FALSE(DateTime::ParseExact("2020-01-02T03:04:05Z", "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"));
    EXPECT_FALSE(DateTime::ParseExact("2020-02-30", "yyyy-MM-dd"));
    EXPECT_EQ(DateTime::ParseExact("05.03.2024", "dd.MM.yyyy")->Ticks(), DateTime(2024, 3, 5).Ticks());

    // An offset in the text is subtracted and the result marked Utc: 05:04:05 at +02:00 becomes
    // 03:04:05.
    auto zoned = DateTime::Parse("2020-01-02T05:04:05+02:00");
    ASSERT_TRUE(zoned);
    EXPECT_EQ(zoned->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(zoned->ToString("s"), "2020-01-02T03:04:05");
    // Slashed dates read month first, so this is 2 January, and the outer spaces are ignored.
    auto plain = DateTime::Parse(" 1/2/2020 3:04 PM ");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(plain->ToString("s"), "2020-01-02T15:04:00");
    EXPECT_FALSE(DateTime::Parse("yesterday"));
    EXPECT_FALSE(DateTime::Parse("2020-13-01"));
}

TEST(DateTime, LocalConversionUsesTheWorldsTimeZone) {
    Testing::TestWorld tw;
    tw.world().Get<WallClock>().localOffsetSeconds = [](int64_t) { return 3 * 3600; };
    tw.world().Get<WallClock>().utcNowUnixMs = [] { return int64_t{1'700'000'000'000}; };
    EXPECT_EQ(DateTime::UtcNow().ToString("s"), "2023-11-14T22:13:20");
    // Three hours past 22:13:20 crosses midnight, so the date moves on too.
    EXPECT_EQ(DateTime::Now().ToString("s"), "2023-11-15T01:13:20");
    EXPECT_EQ(DateTime::Now().ToUniversalTime().ToString("s"), "2023-11-14T22:13:20");
    EXPECT_EQ(DateTime::Now().ToString("K"), "+03:00");
    // A date built without a kind is taken as local: midnight less three hours falls in the
    // previous year.
    EXPECT_EQ(DateTime(2024, 1, 1).ToUniversalTime().ToString("s"), "2023-12-31T21:00:00");
}
