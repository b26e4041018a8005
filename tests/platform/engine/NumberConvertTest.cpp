/*
 * Checks the number helpers, which answer with an empty optional when a value does not fit or a
 * text is not a number. The tests go from rounding and range checks on doubles, through lenient
 * and strict text parsing, to the ordering of dotted versions. The inputs cluster around the
 * limits of the integer types, where a mistake would show first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/NumberConvert.h"

using namespace Engine;

TEST(NumberConvert, RoundsHalfToEvenWithRangeChecks) {
    struct Case {
        double in;
        std::optional<int32_t> out;
    } cases[] = {{2.5, 2},         {3.5, 4},          {-2.5, -2},         {-3.5, -4},     {2.4999, 2},
                 {2.51, 3},        {0.5, 0},          {-0.5, 0},          {2147483647.4, 2147483647},
                 {2147483647.5, std::nullopt},        {-2147483648.5, -2147483648}, {-2147483649.0, std::nullopt},
                 {std::nan(""), std::nullopt},        {INFINITY, std::nullopt}};
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is judged after
    // rounding: 2147483647.5 becomes 2147483648 and is refused, while -2147483648.5 becomes
    // -2147483648 and just fits.
    for (const Case& c : cases) EXPECT_EQ(RoundToInteger<int32_t>(c.in), c.out) << c.in;
    // The largest int64_t is about 9.22e18.
    EXPECT_EQ(RoundToInteger<int64_t>(9.3e18), std::nullopt);
    EXPECT_EQ(RoundToInteger<int64_t>(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    // Truncation goes towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(TruncateToInteger<int32_t>(-2.9), -2);
    EXPECT_EQ(TruncateToInteger<int32_t>(3e9), std::nullopt);
    // 2 to the power 33 does not fit 32 bits; keeping only the low bits would have given 0.
    EXPECT_EQ((CheckedIntegerCast<int32_t, int64_t>(int64_t{1} << 33)), std::nullopt);
}

TEST(NumberConvert, ParsesIntegersInAnyNumberStyle) {
    struct Case {
        const char* in;
        std::optional<int32_t> out;
    } cases[] = {{"42", 42},          {"  42  ", 42},     {"-42", -42},        {"42-", -42},       {"+7", 7},
                 {"(15)", -15},       {"1,234", 1234},    {"1.0", 1},          {"1.5", std::nullopt},
                 {"1e3", 1000},       {"15E-1", std::nullopt}, {"150e-1", 15}, {"\xC2\xA4" "5", 5},
                 {"2147483647", 2147483647},   {"2147483648", std::nullopt}, {"-2147483648", -2147483648},
                 {"", std::nullopt},  {"x", std::nullopt}, {"-", std::nullopt}, {"(5", std::nullopt},
                 {"-(5)", std::nullopt}, {",5", std::nullopt}, {"5 5", std::nullopt}, {"0x10", std::nullopt}};
    // A minus may stand on either side, and parentheses also mean negative, but the two cannot be
    // combined. Commas may follow a digit but not lead. An exponent is fine if the result is
    // whole: 150e-1 is 15, while 15E-1 is 1.5 and is refused.
    for (const Case& c : cases) EXPECT_EQ(ParseIntegerAnyStyle<int32_t>(c.in), c.out) << c.in;
}

TEST(NumberConvert, StrictAndFloatParsing) {
    // Strict parsing still allows spaces around the number, but no commas or decimals.
    EXPECT_EQ(ParseIntegerStrict<int32_t>(" -12 "), -12);
    // A negative text has no unsigned value (it once read as 0).
    EXPECT_EQ(ParseIntegerStrict<uint8_t>("-12"), std::nullopt);
    EXPECT_EQ(ParseIntegerStrict<uint32_t>("-1"), std::nullopt);
    // Minus zero is zero, so the sign alone is no reason to refuse it.
    EXPECT_EQ(ParseIntegerStrict<uint32_t>("-0"), 0u);
    EXPECT_EQ(ParseIntegerStrict<int32_t>("1,2"), std::nullopt);
    EXPECT_EQ(ParseIntegerStrict<int32_t>("2.5"), std::nullopt);
    EXPECT_EQ(ParseIntegerStrict<int64_t>("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParseDoubleInvariant(" 2.5 "), 2.5);
    // The comma is dropped and the exponent applied afterwards: 1000.5 times 10 is 10005.
    EXPECT_EQ(ParseDoubleInvariant("1,000.5e1"), 10005.0);
    EXPECT_EQ(ParseDoubleInvariant("-.5"), -0.5);
    EXPECT_EQ(ParseDoubleInvariant("1.2.3"), std::nullopt);
    EXPECT_EQ(ParseDoubleInvariant("abc"), std::nullopt);
    EXPECT_TRUE(std::isinf(*ParseDoubleInvariant("-Infinity")));
}

TEST(NumberConvert, OrdersDottedVersions) {
    // Dereferences the result unchecked, so it is only for texts known to parse.
    auto v = [](const char* s) { return *ParseDottedVersion(s); };
    // A part left out sorts before an explicit zero, so 1.2 and 1.2.0 are not equal.
    EXPECT_EQ(CompareDottedVersions(v("1.2"), v("1.2.0")), -1);
    EXPECT_EQ(CompareDottedVersions(v("1.2.0"), v("1.2.0")), 0);
    // Parts compare as numbers: 10 is greater than 9, though as text it would sort first.
    EXPECT_EQ(CompareDottedVersions(v("1.10"), v("1.9.9")), 1);
    EXPECT_EQ(CompareDottedVersions(v("2.0.0.1"), v("2.0.0")), 1);
    // One part is too few and five are too many; negative and empty parts are refused too.
    EXPECT_FALSE(ParseDottedVersion("1"));
    EXPECT_FALSE(ParseDottedVersion("1.2.3.4.5"));
    EXPECT_FALSE(ParseDottedVersion("1.-2"));
    EXPECT_FALSE(ParseDottedVersion("1..2"));
}
