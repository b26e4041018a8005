/*
 * Checks a tolerant number parser that accepts spaces, signs on either side, parentheses for
 * negatives, thousands commas, exponents and a currency sign. Text that does not fit the form
 * gives an empty result. A value out of range also does so for integers, while floating point goes
 * to infinity or zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/AnyStyleNumber.h"

using Engine::AnyStyleNumber;

TEST(AnyStyleNumber, Integers) {
    // Integers may have a fraction or exponent as long as the value is whole: "150e-1" is 15, but
    // "15E-1" is 1.5 and fails. Commas may repeat after a digit but not come first, and only one
    // way of marking a negative is allowed. INT32_MIN parses although its digits alone are one too
    // large for a positive value.
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"42", 42},          {"  42\t", 42},       {"-42", -42},         {"42-", -42},         {"+7", 7},
        {"(5)", -5},         {"1,000", 1000},      {"1,,000", 1000},     {"2.0", 2},           {"2.5", std::nullopt},
        {"2.", 2},           {".0", 0},            {"1e3", 1000},        {"150e-1", 15},       {"15E-1", std::nullopt},
        {"\xC2\xA4" "5", 5}, {"5\xC2\xA4", 5},     {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN}, {"(2147483648)", INT32_MIN}, {"000000000000012", 12},
        {"", std::nullopt},  {" ", std::nullopt},  {"-", std::nullopt},  {"(5", std::nullopt}, {"-(5)", std::nullopt},
        {"(5)-", std::nullopt}, {",5", std::nullopt}, {"5 5", std::nullopt}, {"- 5", std::nullopt},
        {"0x10", std::nullopt}, {"1e", std::nullopt}, {"--5", std::nullopt}, {"1.2.3", std::nullopt},
        {"1e400", std::nullopt}, {"0e400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(AnyStyleNumber::ParseInt32(c.text), c.value) << c.text;
    EXPECT_EQ(AnyStyleNumber::ParseInt64("9,223,372,036,854,775,807"), INT64_MAX);
    EXPECT_EQ(AnyStyleNumber::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(AnyStyleNumber, FloatingPoint) {
    EXPECT_EQ(AnyStyleNumber::ParseDouble(" 2.5 "), 2.5);
    EXPECT_EQ(AnyStyleNumber::ParseDouble("1,000.5e1"), 10005.0);
    EXPECT_EQ(AnyStyleNumber::ParseDouble("(.5)"), -0.5);
    EXPECT_EQ(AnyStyleNumber::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(AnyStyleNumber::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(AnyStyleNumber::ParseFloat("-3.4028235E+38"), std::numeric_limits<float>::lowest());
    // The float maximum is about 3.4e38, so this overflows to infinity, where an integer would
    // give no value.
    EXPECT_TRUE(std::isinf(*AnyStyleNumber::ParseFloat("1e39")));
    EXPECT_TRUE(std::isinf(*AnyStyleNumber::ParseDouble("-Infinity")));
    // NaN never equals itself, so an equality check would fail here.
    EXPECT_TRUE(std::isnan(*AnyStyleNumber::ParseDouble("NaN")));
    EXPECT_EQ(AnyStyleNumber::ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(AnyStyleNumber::ParseDouble("abc"), std::nullopt);
    EXPECT_EQ(AnyStyleNumber::ParseDouble("1.2.3"), std::nullopt);
}
