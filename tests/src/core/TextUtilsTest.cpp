/*
 * Fixes the results of the dotted-path helpers in TextUtils and of the compact text form of
 * IntInterval, mostly through tables of inputs and results. An absent text, given as nullopt, is
 * kept apart from an empty one, since some helpers treat them differently.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/tools/IntInterval.h"
#include "core/tools/TextUtils.h"

using namespace ZAZozidur;
using O = std::optional<std::string>;

TEST(TextUtils, PathsAndPrefixes) {
    std::vector<std::string> list;
    EXPECT_TRUE(TextUtils::AddWithPrefixes(std::string("a.b.c"), &list));
    // The whole path comes first, followed by its shorter prefixes from short to long.
    EXPECT_EQ(list, (std::vector<std::string>{"a.b.c", "a", "a.b"}));
    TextUtils::AddWithPrefixes(std::string("a.b.c"), &list);
    // The second call adds the whole path again but skips "a" and "a.b", so only prefixes are
    // checked for duplicates.
    EXPECT_EQ(list, (std::vector<std::string>{"a.b.c", "a", "a.b", "a.b.c"}));
    EXPECT_FALSE(TextUtils::AddWithPrefixes(std::string(), &list));
    EXPECT_FALSE(TextUtils::AddWithPrefixes(std::string("x"), nullptr));

    EXPECT_EQ(TextUtils::SegmentCount(std::string("a.b.c")), 3);
    EXPECT_EQ(TextUtils::SegmentCount(std::string("abc")), 1);
    EXPECT_EQ(TextUtils::SegmentCount(std::string()), 0);
    EXPECT_FALSE(TextUtils::StartsWithOrdinal(std::string("ab"), std::string("abc")));
    EXPECT_TRUE(TextUtils::StartsWithOrdinal(std::string("abc"), std::string("ab")));
    EXPECT_FALSE(TextUtils::StartsWithOrdinal(std::string("abc"), std::nullopt));

    // Dots at the ends of the elements are trimmed and one dot is put between them, so ".a.", "b"
    // and "c." give "a.b.c". A single element comes back unchanged, dot included. An absent first
    // element still leaves its dot, as in ".a.b", while elements that are empty in the middle
    // vanish.
    struct Join {
        std::vector<O> in;
        O out;
    } joins[] = {{{".a.", "b", "c."}, "a.b.c"}, {{std::nullopt, "a", "b"}, ".a.b"}, {{".x"}, ".x"},
                 {{std::nullopt}, std::nullopt}, {{"a", ".", "", "b"}, "a.b"},     {{}, std::nullopt}};
    for (const Join& j : joins) EXPECT_EQ(TextUtils::JoinPath(&j.in), j.out);
    EXPECT_EQ(TextUtils::JoinPath(nullptr), std::nullopt);

    // Exactly one dot ends up between text and suffix, whichever side brings it. An empty suffix
    // adds nothing, but an empty or absent text still gets the dot, giving ".d".
    struct App {
        O text, suffix, out;
    } appends[] = {{"cat.new", "5", "cat.new.5"}, {"gameslot.reward", ".3", "gameslot.reward.3"},
                   {"abc.", "d", "abc.d"},        {std::nullopt, "d", ".d"},
                   {"abc", "", "abc"},            {std::nullopt, std::nullopt, std::nullopt},
                   {"", "d", ".d"}};
    for (const App& a : appends) EXPECT_EQ(TextUtils::Append(a.text, a.suffix), a.out);
}

TEST(IntInterval, ParsesItsCompactForm) {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // A missing end becomes the int32 limit on that side, so "-20" means everything up to 20 and
    // not minus twenty. Text that is no number gives the minimum for both ends, and numbers after
    // the second are ignored. Blanks, thousands commas and exponents are accepted.
    struct Case {
        const char* text;
        int32_t from, to;
    } cases[] = {{"10-20", 10, 20}, {"10-", 10, hi}, {"-20", lo, 20}, {"5", 5, 5},
                 {"x", lo, lo},     {"1-2-3", 1, 2}, {" 1,000 - 2e3 ", 1000, 2000}};
    for (const Case& c : cases) EXPECT_EQ(IntInterval::Parse(std::string(c.text)), IntInterval(c.from, c.to)) << c.text;
    EXPECT_EQ(IntInterval::Parse(std::string()), std::nullopt);
    EXPECT_EQ(IntInterval::Parse(std::nullopt), std::nullopt);

    IntInterval i(3, 7);
    EXPECT_EQ(i.ToString(), "3-7");
    EXPECT_EQ(IntInterval::Parse(i.ToString()), i);
    EXPECT_EQ(IntInterval(lo, 5).ToString(), "-2147483648-5");
    EXPECT_EQ(IntInterval().ToString(), "0-0");
    EXPECT_TRUE(i.Contains(3));
    EXPECT_TRUE(i.Contains(7.0f));
    EXPECT_FALSE(i.Contains(2));
    // Both ends belong to the interval, and fractions are not cut off first: 7.5 would otherwise
    // count as 7.
    EXPECT_FALSE(i.Contains(7.5));
    // A reversed interval is not swapped into order; it contains none of these values.
    for (int v : {3, 5, 7}) EXPECT_FALSE(IntInterval(7, 3).Contains(v));
    EXPECT_EQ(i.Clone(), i);
    EXPECT_EQ(IntIntervalJsonConverter::Write(i), "3-7");
    EXPECT_EQ(IntIntervalJsonConverter::Read("10-"), IntInterval(10, hi));
    // Only a JSON string is read as an interval, so the number 5 gives no value although the text
    // "5" would parse.
    EXPECT_EQ(IntIntervalJsonConverter::Read(5), std::nullopt);
}
