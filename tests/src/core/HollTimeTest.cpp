/*
 * Checks HollTime's clock arithmetic, date parsing and the many ways it turns seconds into text.
 * The fixture installs a localizer that returns short unit labels for some keys and an echo of the
 * key for the rest, so an expected string shows which key was chosen and which number went into
 * it. Tests that depend on the current time or zone replace the functions of the world's
 * WallClock. Most inputs sit right at or next to a day, hour or minute boundary, where the formats
 * differ.
 */
#include <gtest/gtest.h>

#include "core/time/HollTime.h"
#include "core/time/TimeUnit.h"
#include "platform/engine/WallClock.h"
#include "support/TestWorld.h"

using namespace Core;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {
// Labels and keyed formats that show which key was used.
class HollTimeTest : public ::testing::Test {
protected:
    // Installed anew before each test, so the last test can remove the localizer without affecting
    // the others.
    void SetUp() override {
        Core::HollTime::SetLocalizer([](const std::string& key) -> std::string {
            if (key == "key_0399") return "d";
            if (key == "key_0400") return "h";
            if (key == "key_0401") return "m";
            if (key == "key_0402") return "s";
            if (key == "key_0403") return "min";
            if (key == "key_0404") return "sec";
            // The placeholder is filled in later by the formatter, so "Key_2913<1>" means that
            // this key was looked up and given the value 1.
            return key + "<{0}>";
        });
    }
    Testing::TestWorld tw;
};
}  // namespace

TEST_F(HollTimeTest, UnixConversionsTruncate) {
    EXPECT_EQ(Core::HollTime::FromUnixSeconds(86400).ToString("s"), "1970-01-02T00:00:00");
    EXPECT_EQ(Core::HollTime::FromUnixSeconds(86400).Kind(), Engine::DateTimeKind::Utc);
    // A tick is 100 ns, so this is 1.9999999 s and gives 1. The negative counterpart gives -1, not
    // -2: fractions are cut off towards zero.
    EXPECT_EQ(Core::HollTime::ToUnixSeconds(DateTime::UnixEpoch().Add(TimeSpan(19'999'999))), 1);
    EXPECT_EQ(Core::HollTime::ToUnixSeconds(DateTime::UnixEpoch().Add(TimeSpan(-19'999'999))), -1);
    tw.world().Get<Engine::WallClock>().utcNowUnixMs = [] { return int64_t{1'700'000'000'999}; };
    EXPECT_EQ(Core::HollTime::UnixNowSeconds(), 1'700'000'000);
}

TEST_F(HollTimeTest, NextMidnightIsOnTheLocalWallClockScale) {
    // 2023-11-14 22:13:20 UTC is 01:13:20 local at +3h: the next local midnight is 2023-11-16 00:00 local.
    tw.world().Get<Engine::WallClock>().localOffsetSeconds = [](int64_t) { return 3 * 3600; };
    tw.world().Get<Engine::WallClock>().utcNowUnixMs = [] { return int64_t{1'700'000'000'500}; };
    // At 22:13 UTC it is still the 14th, so without the offset the answer would be the 15th; three
    // hours ahead, the local day is already the 15th and the next midnight begins the 16th.
    EXPECT_EQ(Core::HollTime::NextMidnightSeconds(), Core::HollTime::ToUnixSeconds(DateTime(2023, 11, 16)));
}

TEST_F(HollTimeTest, ParsesServerDates) {
    DateTime d = Core::HollTime::ParseServerDateUtc(std::string("2020-01-02T03:04:05.678Z"));
    EXPECT_EQ(d.Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2020-01-02 03:04:05.678");
    EXPECT_TRUE(tw.logs().empty());

    // Text without a zone misses the exact format and is read as local time: 03:04:05 at one hour
    // behind UTC becomes 04:04:05 UTC. The fallback leaves a log line, which the exact format
    // above does not.
    tw.world().Get<Engine::WallClock>().localOffsetSeconds = [](int64_t) { return -3600; };
    DateTime g = Core::HollTime::ParseServerDateUtc(std::string("2020-01-02 03:04:05"));
    EXPECT_EQ(g.ToString("s"), "2020-01-02T04:04:05");
    EXPECT_TRUE(tw.HasLine("ParseOurServerDateTimeAsUtc: cannot exact parse 2020-01-02 03:04:05"));

    EXPECT_THROW(Core::HollTime::ParseServerDateUtc(std::string("garbage")), Engine::FormatError);
    // An absent value is logged as NULL and then fails with the same exception as unreadable text.
    EXPECT_THROW(Core::HollTime::ParseServerDateUtc(std::nullopt), Engine::FormatError);
    EXPECT_TRUE(tw.HasLine("ParseOurServerDateTimeAsUtc: cannot exact parse NULL"));
}

TEST_F(HollTimeTest, RemainingAndMinutesSeconds) {
    EXPECT_EQ(Core::HollTime::FormatRemaining(86399, ":"), "23:59:59");
    // Hours are not wrapped at a day: 90000 s is 25 hours, and 360000 s further down takes three
    // digits. Zero and negative input give empty text.
    EXPECT_EQ(Core::HollTime::FormatRemaining(90000, ":"), "25:00:00");
    EXPECT_EQ(Core::HollTime::FormatRemaining(0, ":"), "");
    EXPECT_EQ(Core::HollTime::FormatRemaining(-5, ":"), "");
    // With the first flag set, anything from a day up is cut to whole days, so the 5 s vanish;
    // below a day, the second flag drops the seconds, so 3605 s ends after the minutes.
    EXPECT_EQ(Core::HollTime::FormatRemaining(3 * 86400 + 5, ":", true), "3d.");
    EXPECT_EQ(Core::HollTime::FormatRemaining(3605, " - ", true, true), "01 - 00");
    EXPECT_EQ(Core::HollTime::FormatRemaining(360000, ":"), "100:00:00");
    // 3725 s is 1:02:05, but this format has no hours part, so only 02:05 remains.
    EXPECT_EQ(Core::HollTime::FormatMinutesSeconds(3725, ":"), "02:05");
    EXPECT_EQ(Core::HollTime::FormatMinutesSeconds(0, ":"), "");
}

TEST_F(HollTimeTest, DurationTexts) {
    // The day count rounds up only when the rest exceeds half a day: 43201 s left over gives 2,
    // exactly 43200 s still gives 1.
    EXPECT_EQ(Core::HollTime::FormatDuration(86400 + 43201, " "), "2d");
    EXPECT_EQ(Core::HollTime::FormatDuration(86400 + 43200, " "), "1d");
    EXPECT_EQ(Core::HollTime::FormatDuration(86400, " ", "", true), "1");
    EXPECT_EQ(Core::HollTime::FormatDuration(3725, " ", "D2"), "01h 02m 05s");
    // No hours part is written for 125 s, yet the separator still stands before the minutes, so
    // the text starts with it.
    EXPECT_EQ(Core::HollTime::FormatDuration(125, ":"), ":2m:5s");
    EXPECT_EQ(Core::HollTime::FormatDuration(3600 + 5, " ", "", false, true), "1h");
    EXPECT_EQ(Core::HollTime::FormatClockOrDays(59), "00:00:59");
    // Here the localized pattern is used as it stands, placeholder included, with the day text
    // after it; the keyed variant puts the day text into the placeholder.
    EXPECT_EQ(Core::HollTime::FormatClockOrDays(2 * 86400), "Key_1125<{0}> 2d");
    EXPECT_EQ(Core::HollTime::FormatClockOrDaysKeyed(2 * 86400), "Key_2913<2d>");
    // Less than a full day yields nothing, and a remainder under an hour leaves the hours part
    // out: 3599 s adds none, 7200 s adds 2.
    EXPECT_EQ(Core::HollTime::FormatDaysHours(86399), "");
    EXPECT_EQ(Core::HollTime::FormatDaysHours(86400 + 3599), "Key_2913<1>");
    EXPECT_EQ(Core::HollTime::FormatDaysHours(86400 + 7200), "Key_2913<1> Key_2917<2>");
}

TEST_F(HollTimeTest, DayHourMinuteTexts) {
    // The flag decides how days round: 1.5 days plus one second is 1 without it and 2 with it,
    // while exactly 1.5 days stays 1. The smallest result is one minute, even for 5 s.
    struct Case {
        int64_t n;
        bool half;
        const char* out;
    } days[] = {{86400 + 43201, false, "1d."}, {86400 + 43201, true, "2d."}, {86400 + 43200, true, "1d."},
                {7200, false, "2h"},          {600, false, "10min"},       {5, false, "1min"}};
    for (const Case& c : days) EXPECT_EQ(Core::HollTime::FormatDays(c.n, c.half), c.out) << c.n;

    EXPECT_EQ(Core::HollTime::FormatTimeSpan(int64_t{86401}), "1d");
    // Days start only above 86400 s; exactly one day is still shown as 24 hours.
    EXPECT_EQ(Core::HollTime::FormatTimeSpan(int64_t{86400}), "24h 0m");
    EXPECT_EQ(Core::HollTime::FormatTimeSpan(int64_t{3725}), "1h 2m");
    EXPECT_EQ(Core::HollTime::FormatTimeSpan(int64_t{125}), "2m 5s");

    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{2 * 86400}), "2 d");
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{129600}), "1 d");  // more than one day
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{86401}), "1 d");
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{125}), "2 min 5 sec");
    // With the flag off, zero seconds are left out but the blank after the minutes remains, which
    // callers that join texts have to expect.
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{120}, false), "2 min ");
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{120}, true), "2 min 0 sec");
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{86400}), "24 h");
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{3660}), "1 h 1 min");
    EXPECT_EQ(Core::HollTime::TimeStringDefault(int64_t{7200}), "2 h");
}

TEST_F(HollTimeTest, KeyedTexts) {
    auto s = [](int64_t n) { return TimeSpan::FromSeconds(n); };
    EXPECT_EQ(Core::HollTime::FormatAgo(s(3 * 86400)), "Key_6526<3>");
    // Exactly one day still counts as hours here, giving 24 under the hours key; the days key
    // needs more than that.
    EXPECT_EQ(Core::HollTime::FormatAgo(s(86400)), "Key_6527<24>");
    EXPECT_EQ(Core::HollTime::FormatAgo(s(120)), "Key_6528<2>");
    EXPECT_EQ(Core::HollTime::FormatAgo(s(59)), "Key_6529<59>");
    EXPECT_EQ(Core::HollTime::FormatLeft(s(3 * 86400)), "Key_4040<3>");
    EXPECT_EQ(Core::HollTime::FormatLeft(s(86400 + 1)), "Key_5740<1>");
    EXPECT_EQ(Core::HollTime::FormatLeft(s(60)), "Key_6453<1>");
    // 7200 s is given as 2 hours and 600 s as 10 minutes, each under its own key.
    EXPECT_EQ(Core::HollTime::FormatLeftMinutes(s(7200)), "Key_6453<2>");
    EXPECT_EQ(Core::HollTime::FormatLeftMinutes(s(600)), "Key_6454<10>");
    EXPECT_EQ(Core::HollTime::FormatClock(3725), "01:02:05");
    EXPECT_EQ(Core::HollTime::FormatClock(86400 + 5), "Key_2913<1> 00:00:05");
    // Below a minute the seconds follow a fixed "00:" and are not padded, so 5 s reads 00:5.
    EXPECT_EQ(Core::HollTime::FormatLargestUnit(5), "00:5");
    EXPECT_EQ(Core::HollTime::FormatLargestUnit(2 * 86400), "Key_2913<2>");
    // Only the largest unit is kept and the rest is cut off: 7300 s is 2 hours, with 100 s
    // dropped.
    EXPECT_EQ(Core::HollTime::FormatLargestUnit(7300), "Key_2917<2>");
    EXPECT_EQ(Core::HollTime::FormatLargestUnit(61), "Key_2918<1>");
}

TEST_F(HollTimeTest, DatesByLanguageAndUnitKeys) {
    DateTime d(2024, 3, 5);
    EXPECT_EQ(Core::HollTime::FormatDate(d, "German"), "05.03.2024");
    EXPECT_EQ(Core::HollTime::FormatDate(d, "Spanish"), "05/03/24");
    EXPECT_EQ(Core::HollTime::FormatDate(d, "Japanese"), "2024.03.05");
    // A language name that is not known falls back to day, month and short year with dashes.
    EXPECT_EQ(Core::HollTime::FormatDate(d, "Klingon"), "05-03-24");
    EXPECT_STREQ(LabelKey(Core::TimeUnit::sec), "key_0404");
    // Without a localizer a label falls back to its key, so the unit still yields a text.
    Core::HollTime::SetLocalizer(nullptr);
    EXPECT_EQ(Label(Core::TimeUnit::d), "key_0399");
}
