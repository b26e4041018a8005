/*
 * Covers reading typed values out of a parsed JSON object, by conversion and by strict cast. A
 * conversion may change the type, with rounding and a range check, while a cast accepts only the
 * type the reader itself produces. Both return a success flag and fill an output variable, and
 * they report failures only when asked, to a given logger or else to the error log. A TestWorld in
 * each test captures those lines.
 */
#include <gtest/gtest.h>

#include "core/collections/DictionaryValues.h"
#include "core/logging/FeatureLogger.h"
#include "support/TestWorld.h"

using namespace Quillory;
using Engine::Json;

namespace {
// One constant document serves all the tests; its fields pick the edges: halves on both sides of
// zero, a number beyond 32 bits, numeric and other text, null and nested values.
const Json doc = Json::parse(R"({"i":7,"half":2.5,"odd":3.5,"big":3000000000,"neg":-2.5,"txt":"12","bad":"abc",
  "flag":true,"null":null,"obj":{"a":1},"arr":[1,2],"f":0.1})");
}

TEST(DictionaryValues, ConvertsNumbersWithRoundingAndRangeChecks) {
    Testing::TestWorld tw;
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 3000000000
    // is above the 32-bit limit of 2147483647 and fails, while the text "12" and the value true
    // convert to 12 and 1.
    struct Case {
        const char* key;
        bool ok;
        int32_t value;
    } cases[] = {{"i", true, 7},       {"half", true, 2}, {"odd", true, 4},    {"neg", true, -2}, {"txt", true, 12},
                 {"flag", true, 1},    {"big", false, 0}, {"bad", false, 0},   {"null", false, 0}, {"obj", false, 0},
                 {"missing", false, 0}};
    for (const Case& c : cases) {
        // Starting from -1 shows that a failure writes 0 to the output instead of leaving it
        // alone.
        int32_t v = -1;
        EXPECT_EQ(Core::DictionaryValues::TryGetConverted(&doc, c.key, v), c.ok) << c.key;
        EXPECT_EQ(v, c.value) << c.key;
    }
    float f = 0;
    EXPECT_TRUE(Core::DictionaryValues::TryGetConverted(&doc, "f", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_TRUE(Core::DictionaryValues::TryGetConverted(&doc, "i", f));
    EXPECT_EQ(f, 7.0f);
    EXPECT_TRUE(tw.logs().empty());  // nothing reported unless asked
}

TEST(DictionaryValues, CastsOnlyTheTypesTheJsonReaderProduces) {
    Testing::TestWorld tw;
    int32_t i = -1;
    // The reader stores whole numbers as 64-bit values, so a cast to 32 bits fails even though 7
    // would fit. For the same reason casting it to double fails below.
    EXPECT_FALSE(Core::DictionaryValues::TryGetCast(&doc, "i", i, true));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(tw.HasLine("Can't cast 7 to System.Int32"));
    int64_t l = 0;
    EXPECT_TRUE(Core::DictionaryValues::TryGetCast(&doc, "i", l));
    EXPECT_EQ(l, 7);
    double d = 0;
    EXPECT_TRUE(Core::DictionaryValues::TryGetCast(&doc, "half", d));
    EXPECT_FALSE(Core::DictionaryValues::TryGetCast(&doc, "i", d));
    Core::JsonDictionary nested;
    EXPECT_TRUE(Core::DictionaryValues::TryGetCast(&doc, "obj", nested));
    EXPECT_EQ(nested.value["a"], 1);
    EXPECT_FALSE(Core::DictionaryValues::TryGetCast(&doc, "null", nested, true));
    // Null prints as empty text, which leaves two blanks in a row in the message.
    EXPECT_TRUE(tw.HasLine("Can't cast  to System.Collections.Generic.Dictionary`2[System.String,System.Object]"));
}

TEST(DictionaryValues, NestedValuesAndNull) {
    Testing::TestWorld tw;
    Core::JsonDictionary nested;
    // Converting null to a dictionary succeeds and yields a null dictionary, whereas the cast of
    // the same field is refused.
    EXPECT_TRUE(Core::DictionaryValues::TryGetConverted(&doc, "null", nested));
    EXPECT_TRUE(nested.IsNull());
    Core::JsonList list;
    EXPECT_TRUE(Core::DictionaryValues::TryGetConverted(&doc, "arr", list));
    EXPECT_EQ(list.value.size(), 2u);
    EXPECT_FALSE(Core::DictionaryValues::TryGetConverted(&doc, "obj", list, true));
    // For a nested value the message names its type instead of printing its content.
    EXPECT_TRUE(tw.HasLine(
        "Can't convert System.Collections.Generic.Dictionary`2[System.String,System.Object] to "
        "System.Collections.Generic.List`1[System.Object]"));
    bool b = false;
    // Text converts to bool regardless of letter case and of blanks around it.
    EXPECT_TRUE(Core::DictionaryValues::TryConvert(Json(" TRUE "), b));
    EXPECT_TRUE(b);
    std::string s;
    EXPECT_TRUE(Core::DictionaryValues::TryConvert(Json(2.5), s));
    EXPECT_EQ(s, "2.5");
}

TEST(DictionaryValues, ReportsFailuresToTheLoggerOrTheErrorLog) {
    Testing::TestWorld tw;
    int32_t v = 0;
    EXPECT_FALSE(Core::DictionaryValues::TryGetConverted(&doc, "big", v, true));
    EXPECT_TRUE(tw.HasLine("Can't convert 3000000000 to System.Int32"));
    // An absent key returns the given default and, because reporting is on, logs a line of its own
    // that differs from the conversion message.
    EXPECT_EQ(Core::DictionaryValues::GetOrDefault<int32_t>(&doc, "nope", 5, true), 5);
    EXPECT_TRUE(tw.HasLine("Can't find field nope in dictionary"));
    // The default is used only on failure: 3.5 converts to 4, so the 5 is ignored.
    EXPECT_EQ(Core::DictionaryValues::GetOrDefault<int32_t>(&doc, "odd", 5), 4);

    Core::FeatureLogger logger("Reader");
    EXPECT_FALSE(Core::DictionaryValues::TryGetConverted(&doc, "bad", v, true, &logger));
    EXPECT_TRUE(tw.HasLine("[Reader] :: Can't convert abc to System.Int32"));
    logger.SetEnabled(false);
    // The log still holds the earlier lines, so it has to be emptied before silence can be
    // checked.
    tw.ClearLogs();
    // A disabled logger swallows the report; it does not fall back to the error log. The null
    // dictionary after it fails without a line as well.
    EXPECT_FALSE(Core::DictionaryValues::TryGetConverted(&doc, "bad", v, true, &logger));
    EXPECT_FALSE(Core::DictionaryValues::TryGetConverted(nullptr, "i", v, true));
    EXPECT_TRUE(tw.logs().empty());
}
