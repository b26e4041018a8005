/*
 * Compares JsonReader with the JSON library's own parser over a list of accepted and refused
 * texts, then covers the two points where the reader has rules of its own: a depth limit and the
 * repair of lone surrogates.
 */
#include <gtest/gtest.h>

#include "platform/websocket/JsonReader.h"

using Engine::Json;
using Engine::JsonReader;

namespace {
// What the library's own strict parser makes of the text; discarded when it refuses it.
Json Library(const std::string& text) { return Json::parse(text, nullptr, false); }
}  // namespace

// The reader agrees with the library's parser, value, number kind and refusal alike.
TEST(JsonReaderTest, AgreesWithTheLibraryParser) {
    // Long enough to test strings far beyond usual sizes: plain, with an escape in the middle, and
    // with a bad character at the very end.
    const std::string longText(70000, 'x');
    const std::vector<std::string> texts = {
        // accepted
        "0", "-0", "12", "-12", "1.5", "-1.25e-3", "1E5", "2e+2", "18446744073709551615", "18446744073709551616",
        "-9223372036854775808", "-9223372036854775809", "1e-400", "123456789012345678901234567890",
        "true", "false", "null", " \t\r\n[ 1 , 2 ]\n", "[]", "{}", "[[],{}]", R"({"a":1,"b":[true,null]})",
        R"({"a":1,"a":2,"b":3})", "\xEF\xBB\xBF{\"bom\":1}", R"("esc \" \\ \/ \b \f \n \r \t")",
        R"("\u0041\u00e9\u20ac\ud83d\ude00\u0000")", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 mixed \\n\"",
        "\"" + longText + "\"", "\"" + longText + "\\\"" + longText + "\"", R"(["a","bcdefghijklmnop\"q"])",
        // refused
        "", " ", "01", "-", "1.", ".5", "1e", "+1", "1e400", "-1e400", "[1,]", "[1 2]", "{\"a\"}", "{\"a\":}",
        "{a:1}", "{\"a\":1,}", "[", "]", "\"open", "\"tab\there\"", "\"\\x\"", "\"\\u12\"", "\"\\uZZZZ\"",
        "tru", "nulls", "[1]x", "\"\xff\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"", "\"" + longText + "\x01\"", "NaN", "Infinity",
    };
    for (const auto& text : texts) {
        const Json expected = Library(text);
        Json got;
        const auto r = JsonReader::Read(text, 64, got);
        // Failure messages show at most 60 characters, since some texts run to 70000 and more.
        const std::string shown = text.substr(0, 60);
        if (expected.is_discarded()) {
            EXPECT_EQ(r, JsonReader::Result::NotJson) << shown;
            continue;
        }
        ASSERT_EQ(r, JsonReader::Result::Ok) << shown;
        EXPECT_EQ(got, expected) << shown;
        // Equality alone treats 1 and 1.0 as the same number, so the kind and the printed form are
        // compared too.
        EXPECT_EQ(got.type(), expected.type()) << shown;
        EXPECT_EQ(got.dump(), expected.dump()) << shown;
    }
}

TEST(JsonReaderTest, RefusesDeepDocumentsAndRepairsLoneSurrogates) {
    Json out;
    // Exactly 64 nested arrays are still allowed; one more pair of brackets is too deep.
    const std::string at64 = std::string(64, '[') + std::string(64, ']');
    EXPECT_EQ(JsonReader::Read(at64, 64, out), JsonReader::Result::Ok);
    EXPECT_EQ(JsonReader::Read("[" + at64 + "]", 64, out), JsonReader::Result::TooDeep);
    // This text is also unfinished, yet the depth is reported, so the limit acts before the end is
    // reached.
    EXPECT_EQ(JsonReader::Read(R"({"a":)" + std::string(100000, '['), 64, out), JsonReader::Result::TooDeep);

    ASSERT_EQ(JsonReader::Read(R"(["\ud800x","\udfff","\ud800\u0041"])", 64, out), JsonReader::Result::Ok);
    // Each lone half becomes U+FFFD and its neighbours survive. The literal is split before "A"
    // because a hex escape would otherwise take that letter in as a digit.
    EXPECT_EQ(out, Json::array({"\xEF\xBF\xBDx", "\xEF\xBF\xBD", "\xEF\xBF\xBD" "A"}));
}
