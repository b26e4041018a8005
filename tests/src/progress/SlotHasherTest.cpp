/*
 * These tests pin the exact text SlotHasher builds from a JSON tree, the MD5 of that text, and the
 * key order behind it. CanonicalText joins keys and values without separators, sorting dictionary
 * keys and keeping list order. Hash then works on that text, so a change in number format or key
 * order changes the hash as well.
 */
#include <gtest/gtest.h>

#include "progress/slots/base/SlotHasher.h"

using Engine::Json;
using Quillory::SlotHasher;

TEST(SlotHasherTest, CanonicalTextTable) {
    struct Case {
        Json tree;
        const char* text;
    };
    // In the first row "r" sorts before "t", so the text is r, 1, 2, then t, 0, 10, 2002, 5.
    // FloatValue needs its own rows because 0.1f widened to double would show its error at 15
    // digits, as 0.100000001490116.
    const Case cases[] = {
        {Json::parse(R"({"t":{"0":10,"2002":5},"r":[1,2]})"), "r12t01020025"},
        {Json::object(), ""},
        {Json(0.1), "0.1"},
        {Json(2.5), "2.5"},
        {Json(3.0), "3"},
        {Json(1e-5), "1E-05"},
        {Json(1e15), "1E+15"},
        {Json(123456789012345.0), "123456789012345"},
        {Json(0.0001), "0.0001"},
        {Json(-1.5), "-1.5"},
        {Json(1.0 / 3.0), "0.333333333333333"},
        {Json(true), "True"},
        {Json(false), "False"},
        {Json(nullptr), ""},
        {Json(-42), "-42"},
        {Json(int64_t{9007199254740993}), "9007199254740993"},
        {Json(uint64_t{18446744073709551615ull}), "18446744073709551615"},
        {Json("text"), "text"},
        // integer keys sort as text: "10" before "2"
        {Json::parse(R"({"2":"b","10":"a"})"), "10a2b"},
        // a list of dictionaries: each dictionary sorted, the list in its own order
        {Json::parse(R"({"l":[{"b":1,"a":2},{"d":3,"c":4}]})"), "la2b1c4d3"},
        {Json::parse(R"({"a":null,"b":""})"), "ab"},
        {Json::parse(R"({"b":null,"a":""})"), "ab"},
        {Json::parse(R"({"B":1,"a":2,"_":3})"), "B1_3a2"},
        {SlotHasher::FloatValue(0.1f), "0.1"},
        {SlotHasher::FloatValue(1.0f / 3.0f), "0.3333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(SlotHasher::CanonicalText(c.tree), c.text) << c.tree.dump();
}

TEST(SlotHasherTest, HashesAreLowerCaseMd5OfTheText) {
    EXPECT_EQ(SlotHasher::Hash(SlotHasher::CanonicalText(Json::parse(R"({"t":{"0":10,"2002":5},"r":[1,2]})"))),
              "6dc77cdca7863a572b595193260bfa63");
    EXPECT_EQ(SlotHasher::Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // insertion order does not matter
    EXPECT_EQ(SlotHasher::CanonicalText(Json::parse(R"({"x":1,"y":{"q":1,"p":2}})")),
              SlotHasher::CanonicalText(Json::parse(R"({"y":{"p":2,"q":1},"x":1})")));
}

TEST(SlotHasherTest, KeysCompareByUtf16CodeUnits) {
    // U+FF61 (one unit, 0xFF61) sorts after U+1F600 (surrogates from 0xD83D) in UTF-16,
    // though its UTF-8 bytes sort first.
    const std::string halfwidth = "\xEF\xBD\xA1";
    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_LT(SlotHasher::CompareKeyAsString(emoji, halfwidth), 0);
    EXPECT_GT(SlotHasher::CompareKeyAsString(halfwidth, emoji), 0);
    EXPECT_LT(SlotHasher::CompareKeyAsString("a", "ab"), 0);
    EXPECT_EQ(SlotHasher::CompareKeyAsString("same", "same"), 0);
    // Case is not folded: "Z" is 0x5A and "a" is 0x61.
    EXPECT_LT(SlotHasher::CompareKeyAsString("Z", "a"), 0);
    Json tree = Json::object();
    tree[halfwidth] = 1;
    tree[emoji] = 2;
    // Byte order would put halfwidth first, as 0xEF is below 0xF0, so this shows CanonicalText
    // sorting in UTF-16 order too.
    EXPECT_EQ(SlotHasher::CanonicalText(tree), emoji + "2" + halfwidth + "1");
}
