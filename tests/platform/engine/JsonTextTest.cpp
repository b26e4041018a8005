/*
 * Checks the depth guard in front of the JSON library: WithinDepth counts open brackets outside
 * strings, and JsonText::Parse refuses text nested beyond kMaxDepth in the same way as malformed
 * text. Text within the limit must read exactly as the library reads it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/engine/JsonText.h"

using Engine::Json;
using Engine::JsonText;

namespace {

// Gives a run of openers and as many closers, so Nested(2) is [[]].
std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonTextTest, DepthCountsOnlyBracketsOutsideStrings) {
    struct Case {
        std::string text;
        std::size_t maxDepth;
        bool within;
    };
    // What counts is the largest number of brackets open at once: [[[]]] has depth 3 and passes a
    // limit of 3, with one more pair it fails. A stray closer does not take the count below zero,
    // so ]]]]][[[ is still 3.
    const Case cases[] = {
        {"", 3, true},
        {"1", 0, true},
        {"[[[]]]", 3, true},
        {"[[[[]]]]", 3, false},
        {R"({"a":{"b":[1]}})", 3, true},
        {R"({"a":{"b":[[1]]}})", 3, false},
        {R"(["[[[[[[", "{{{{"])", 1, true},
        {R"(["\"[[[[", "\\", [[]]])", 3, true},
        {R"(["\\"[[[[])", 1, false},  // the escape ends before the quote: the brackets are outside
        {"]]]]][[[", 3, true},         // stray closers don't buy depth
        {"]]]]][[[[", 3, false},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonText::WithinDepth(c.text, c.maxDepth), c.within) << c.text;
}

TEST(JsonTextTest, TooDeepTextIsRefusedAsMalformedTextIs) {
    const std::string deep = Nested(JsonText::kMaxDepth + 1);
    // With exceptions off the refusal is a discarded value; otherwise it is a parse_error, so
    // callers need no separate handling for depth.
    EXPECT_TRUE(JsonText::Parse(deep, nullptr, false).is_discarded());
    EXPECT_THROW(JsonText::Parse(deep), Json::parse_error);
    EXPECT_THROW(JsonText::Parse(deep, nullptr, true), Json::parse_error);
    // Covers the stream overload with nesting given by braces.
    std::istringstream in(Nested(20000, '{', '}'));
    EXPECT_TRUE(JsonText::Parse(in, nullptr, false).is_discarded());
    // The tree type can be chosen by the caller, and the guard applies to it as well.
    EXPECT_TRUE(JsonText::Parse<nlohmann::json>(deep, nullptr, false).is_discarded());

    // The deepest allowed text, and any ordinary document, read as the library reads them.
    const std::string deepest = Nested(JsonText::kMaxDepth);
    EXPECT_EQ(JsonText::Parse(deepest), Json::parse(deepest));
    // Includes a bracket inside a string, which must not disturb the count.
    const std::string doc = R"({"b":[1,2.5,"x]"],"a":{"c":null}})";
    EXPECT_EQ(JsonText::Parse(doc).dump(), Json::parse(doc).dump());
    EXPECT_TRUE(JsonText::Parse("{", nullptr, false).is_discarded());
    EXPECT_THROW(JsonText::Parse("{"), Json::parse_error);
}

}  // namespace
