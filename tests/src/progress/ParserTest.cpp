/*
 * Checks the parser's lenient readers for booleans, decimals and integers, which report success
 * and write through a reference.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "progress/data/Parser.h"

using DataSystem::Parsing::Parser;

TEST(Parser, BoolsAndDecimals) {
    struct Case {
        const char* text;
        bool ok, value;
    } cases[] = {{"true", true, true}, {" FALSE ", true, false}, {"TrUe", true, true},
                 {"yes", false, false}, {"1", false, false},     {"", false, false}};
    for (const auto& c : cases) {
        // Starting from true shows that a failed parse resets the output to false.
        bool v = true;
        EXPECT_EQ(Parser::TryParseBool(std::string(c.text), v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    bool v = true;
    EXPECT_FALSE(Parser::TryParseBool(std::nullopt, v));
    double d = 0;
    // Brackets mean a negative number and the comma groups thousands, so "(1,234.5)" reads as
    // -1234.5.
    EXPECT_TRUE(Parser::TryParseDecimal(std::string("(1,234.5)"), d));
    EXPECT_EQ(d, -1234.5);
    EXPECT_FALSE(Parser::TryParseDecimal(std::string("1e30"), d));
    EXPECT_FALSE(Parser::TryParseDecimal(std::string("Infinity"), d));
    int32_t i = 9;
    EXPECT_FALSE(Parser::TryParseInt(std::nullopt, i));
}
