/*
 * Pins the exact text of formatted numbers and of composite format strings through tables of input
 * and expected output. Malformed placeholders, or ones that point past the arguments, must throw
 * FormatError.
 */
#include <gtest/gtest.h>

#include "platform/engine/Text.h"

using namespace Engine;

TEST(Text, InvariantNumbers) {
    struct Case {
        double d;
        const char* text;
    };
    // Doubles show at most 15 significant digits. The exponent form starts at 1E+15 and below
    // 0.0001, so the 15-digit integer stays plain.
    for (auto [d, text] : std::vector<Case>{{0.1, "0.1"},
                                            {1.0 / 3.0, "0.333333333333333"},
                                            {1e-5, "1E-05"},
                                            {0.0001, "0.0001"},
                                            {1e15, "1E+15"},
                                            {123456789012345.0, "123456789012345"},
                                            {-2.5, "-2.5"},
                                            {0.0, "0"}}) {
        EXPECT_EQ(ToInvariant(d), text) << d;
    }
    // Floats need their own precision: 0.1f widened to double would print as 0.100000001490116.
    EXPECT_EQ(ToInvariant(12.3456f), "12.3456");
    EXPECT_EQ(ToInvariant(0.1f), "0.1");
    EXPECT_EQ(ToInvariant(true), "True");
}

TEST(Text, CompositeFormat) {
    struct Case {
        std::string fmt;
        std::vector<FormatArg> args;
        std::string out;
    };
    // Halves round away from zero: 2.25 gives 2.3 and 2.5 gives 3, where rounding to even would
    // give 2.2 and 2.
    std::vector<Case> cases = {
        {"[{0}] :: {1}", {"Leaderboards", "no data"}, "[Leaderboards] :: no data"},
        {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:X}", {255}, "FF"},
        {"{0,4}|{1,-3}|", {"ab", "c"}, "  ab|c  |"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0} {1}", {nullptr, false}, " False"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.fmt, c.args), c.out) << c.fmt;
    EXPECT_THROW(Format("{1}", {FormatArg(1)}), FormatError);
    EXPECT_THROW(Format("{0", {FormatArg(1)}), FormatError);
}
