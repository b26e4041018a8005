/*
 * Holds JsonDocumentParser to JsonText::Parse, which serves as the reference. AsTheLibraryReads
 * parses a text with both, requires them to agree on refusing it, and passes accepted trees to
 * SameTree for a strict comparison. The tests feed it grammar edge cases, repeated keys, deep
 * nesting and the JSON files under assets, adding fixed expectations where agreement alone would
 * say too little.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/JsonDocumentParser.h"
#include "platform/engine/JsonText.h"

using Engine::Json;
using Engine::JsonDocumentParser;

namespace {

// Equal values are not enough: 1, 1u and 1.0 compare equal, and readers ask for the kind.
::testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& at = "$") {
    // Checked before any value, so the branches below can rely on both sides having the same kind.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": kinds differ";
    // A discarded value holds nothing further to compare, so equal kinds are enough.
    if (a.is_discarded()) return ::testing::AssertionSuccess();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": member counts differ";
        auto ib = b.begin();
        // Walks both objects in step, which makes member order part of the comparison. The size
        // check above keeps the second iterator from running past its end.
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": member order differs";
            // The path grows with the recursion, so a mismatch is reported as, say, $.a.b[1].
            if (auto r = SameTree(ia.value(), ib.value(), at + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (auto r = SameTree(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        // Compares the bits because == would accept -0.0 for 0.0.
        if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << at << ": " << x << " vs " << y;
        return ::testing::AssertionSuccess();
    }
    // What remains here is strings, booleans, null and integers, for which equality is exact once
    // the kinds match.
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AsTheLibraryReads(const std::string& text) {
    const Json ours = JsonDocumentParser::Parse(text);
    // With no callback and exceptions off, bad text comes back as a discarded value, the same form
    // the other parser uses.
    const Json theirs = Engine::JsonText::Parse(text, nullptr, false);
    // The word describes our parser: if the library refused the text and the results differ, ours
    // accepted it.
    if (ours.is_discarded() != theirs.is_discarded())
        return ::testing::AssertionFailure() << (theirs.is_discarded() ? "accepted" : "refused") << ": " << text;
    // Two refusals count as agreement; the reasons are not compared.
    if (ours.is_discarded()) return ::testing::AssertionSuccess();
    return SameTree(ours, theirs) << " in " << text;
}

TEST(JsonDocumentParserTest, ReadsEveryTextAsTheLibraryDoes) {
    // No outcome is written down, since the library supplies it. Integer cases sit on both sides
    // of the 64-bit limits, such as 18446744073709551615 and the number after it. Texts with a
    // null character are built with an explicit length: std::string("[1]\0", 4) has four
    // characters, while the bare literal would end after three. Literals like "\xa0" "1" are split
    // so that the digit is not taken into the hex escape.
    const std::string cases[] = {
        // Values and their kinds.
        "0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "1.5", "-0.0", "1e3", "1E+3", "2.5e-3", "1e400", "-1e400", "4.9e-325",
        "0.1", "123456789012345678901234567890", "9223372036854775807", "9223372036854775808",
        "-9223372036854775807", "-18446744073709551615", "18446744073709551619", "18446744073709551610",
        "99999999999999999999", "[-0,0,-12,34,-1e0]",
        "4.9e-324", "2.4e-324", "2.2250738585072011e-308", "1e-400", "-1e-400", "1.7976931348623157e308",
        "1.7976931348623159e308", "0.30000000000000004", "123456789012345678901234567890.5", "-2.5E+10",
        "9007199254740993.0", "1e23", "true", "false", "null", R"("")", R"("text")", "[]", "{}",
        " \t\r\n [ 1 , 2 ] \n", "\f1", "\v1", "[1,\f2]", "{\"a\":\x0b1}", "\xa0" "1", R"({"a":{"b":[1,{"c":null}]},"d":[]})",
        // Numbers the grammar refuses.
        "01", "-", "+1", ".5", "1.", "1e", "1e+", "--1", "0x10", "1.5.2", "1 2", "Infinity", "NaN",
        // Strings: escapes, surrogates, control characters and UTF-8.
        R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u20AC")", R"("\ud83d\ude00")", R"("\u0000")",
        R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")", R"("\ud83dx")", R"("\u12")", R"("\u12G4")",
        R"("\x")", "\"a\tb\"", "\"a\nb\"", "\"\x7f\"", "\"caf\xc3\xa9\"", "\"\xe2\x82\xac\"",
        "\"\xf0\x9f\x98\x80\"", "\"\xc0\xaf\"", "\"\xc3\"", "\"\xe0\x80\xaf\"", "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"", "\"\xf5\x80\x80\x80\"", "\"\x80\"", "\"\xff\"", "\"open",
        // Objects and arrays.
        R"({"a":1,"b":2,"a":3})", R"({"k":[1],"k":{"x":2}})", R"({"a":1,})", "[1,]", "[,1]", R"({,})",
        R"({"a":{"x":1,"y":{"p":1,"p":2}},"b":{"x":2},"a":{"z":3}})",
        R"([{"a":1,"b":2},{"c":3},{"a":{"b":{"c":{}}},"d":[{"e":1},{"e":2,"e":3}]}])",
        R"({"a" 1})", R"({1:2})", R"({"a":1 "b":2})", "[1 2]", "[", "{", R"({"a":)", "]", "}",
        // Literals, the byte order mark and what follows a document.
        "tru", "truex", "nul", "True", "\xef\xbb\xbf{}", "\xef\xbb{}", " \xef\xbb\xbf{}", "", " ", "{} {}",
        "{}x", "[1]/", "/* c */ 1", std::string("[1]\0", 4), std::string("[1] \0]]", 7), std::string("1\0x", 3),
        std::string("\0", 1), std::string(" \0[1]", 5), std::string("[\0]", 3), std::string("\"a\0b\"", 5),
    };
    for (const auto& text : cases) EXPECT_TRUE(AsTheLibraryReads(text));
}

TEST(JsonDocumentParserTest, LargeObjectsKeepTheFirstPlaceAndLastValueOfARepeatedKey) {
    // Past a few dozen members the repeated-key look-up changes method; the rule must not.
    std::string text = "{";
    // Only 40 different keys are written: k0 to k19 come twice, so k0 is first 0 and later 40.
    for (int i = 0; i < 60; ++i) text += "\"k" + std::to_string(i % 40) + "\":" + std::to_string(i) + ",";
    // Gives k3 its third value, after 3 and 43, and of another kind.
    text += R"("k3":{"deep":[true]},"last":1})";
    EXPECT_TRUE(AsTheLibraryReads(text));
    const Json doc = JsonDocumentParser::Parse(text);
    ASSERT_TRUE(doc.is_object());
    // The 40 numbered keys and "last".
    EXPECT_EQ(doc.size(), 41u);
    // A repeated key keeps the place of its first appearance, though its value is the last one,
    // 40.
    EXPECT_EQ(doc.begin().key(), "k0");
    EXPECT_EQ(doc.at("k0"), 40);
    EXPECT_TRUE(doc.at("k3").is_object());
}

TEST(JsonDocumentParserTest, EachObjectKeepsItsOwnMembersAroundTheObjectsWithinIt) {
    // Members before and after an inner object, at every depth and past the repeated-key set's
    // size, with repeated keys whose values are objects themselves.
    for (const int members : {1, 3, 20}) {
        // Builds 60 objects, each inside the last "in" of the one around it, with members written
        // on both sides of the inner object.
        std::string text;
        const int depth = 60;
        for (int d = 0; d < depth; ++d) {
            text += "{";
            for (int i = 0; i < members; ++i) text += "\"b" + std::to_string(i) + "\":" + std::to_string(d) + ",";
            // "in" is first a small finished object and then starts again; the second value is the
            // next level, which has to replace the first.
            text += "\"in\":{\"x\":{}},\"in\":";
        }
        text += "{}";
        // Closes from the inside out, so 0 goes to the innermost of the 60 levels and 59 to the
        // outermost. Each also overwrites its b0, until then a number, with an object.
        for (int d = 0; d < depth; ++d) text += ",\"after\":\"" + std::to_string(d) + "\",\"b0\":{\"y\":" + std::to_string(d) + "}}";
        EXPECT_TRUE(AsTheLibraryReads(text)) << members << " members";
        const Json doc = JsonDocumentParser::Parse(text);
        ASSERT_TRUE(doc.is_object());
        // The numbered members plus "in" and "after": with 3 members the count is 5, however often
        // keys repeat.
        EXPECT_EQ(doc.size(), static_cast<std::size_t>(members) + 2);
        EXPECT_EQ(doc.at("after"), std::to_string(depth - 1));
        EXPECT_EQ(doc.at("b0").at("y"), depth - 1);
        // One level further in, "after" is 58. Members mixed up between levels would show here.
        EXPECT_EQ(doc.at("in").at("after"), std::to_string(depth - 2));
    }
}

TEST(JsonDocumentParserTest, TooDeepTextIsRefused) {
    // kMaxDepth itself is allowed; one level more is refused.
    const std::size_t depth = Engine::JsonText::kMaxDepth + 1;
    EXPECT_TRUE(JsonDocumentParser::Parse(std::string(depth, '[') + std::string(depth, ']')).is_discarded());
    const std::size_t fine = Engine::JsonText::kMaxDepth;
    EXPECT_TRUE(AsTheLibraryReads(std::string(fine, '[') + std::string(fine, ']')));
}

TEST(JsonDocumentParserTest, DepthIsJudgedOverTheWholeTextAsTheLibraryReaderIsGuarded) {
    const std::size_t limit = Engine::JsonText::kMaxDepth;
    // Repeats a piece of text n times, and serves for closing brackets as well as opening ones.
    const auto open = [](std::size_t n, const std::string& step) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += step;
        return s;
    };
    // Built by length, because appending the literal "\0" would add nothing.
    const std::string nul(1, '\0');
    struct Case {
        std::string text;
        bool refused;
    };
    // Each {"a":[ opens two levels, so limit / 2 of them reach an even limit exactly, and the
    // extra [] goes one past it. After "[1]" and a null character, the rest is not read as JSON
    // but its brackets still count towards the depth: limit of them pass, limit + 1 do not.
    const Case cases[] = {
        // Objects and arrays mixed, at the limit and one past it.
        {open(limit / 2, R"({"a":[)") + open(limit / 2, "]}"), false},
        {open(limit / 2, R"({"a":[)") + "[]" + open(limit / 2, "]}"), true},
        // Too deep, then cut short or malformed: still refused.
        {open(limit + 1, "["), true},
        {open(limit + 1, "[") + "x", true},
        // Malformed before the depth is reached, too deep later.
        {"[x" + open(limit + 1, "["), true},
        // A document followed by a null character and too deep text is refused, as the library's guard does.
        {"[1]" + nul + open(limit + 1, "["), true},
        {"[1]" + nul + open(limit, "["), false},
        // Brackets inside strings do not nest, escaped quotes do not end the string.
        {"[\"" + open(limit + 1, "[") + "\\\"" + open(limit + 1, "{") + "\"]", false},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(AsTheLibraryReads(c.text)) << c.text.substr(0, 40);
        // Agreement with the library is not enough here, since both could be wrong together, so
        // the outcome is also stated.
        EXPECT_EQ(JsonDocumentParser::Parse(c.text).is_discarded(), c.refused) << c.text.substr(0, 40);
    }
    // A reader past the limit stops before its recursion grows: far deeper text is refused, not a crash.
    EXPECT_TRUE(JsonDocumentParser::Parse(open(200000, "[")).is_discarded());
}

TEST(JsonDocumentParserTest, EveryShippedDocumentReadsAsTheLibraryReadsIt) {
    // The source directory comes from a macro that the build has to define.
    const std::filesystem::path root = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";
    // Counted so that a missing or nearly empty set of documents cannot pass unnoticed; more than
    // 100 are required below.
    int documents = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Binary mode keeps line endings as they are on disk.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A second stream is opened because the first has been read to its end. It exercises the
        // parser's stream overload, whose tree must match the one read from a string.
        std::ifstream again(entry.path(), std::ios::binary);
        const Json fromStream = JsonDocumentParser::Parse(again);
        EXPECT_TRUE(AsTheLibraryReads(text.str())) << entry.path();
        EXPECT_TRUE(SameTree(fromStream, JsonDocumentParser::Parse(text.str()))) << entry.path();
        ++documents;
    }
    EXPECT_GT(documents, 100);
}

}  // namespace
