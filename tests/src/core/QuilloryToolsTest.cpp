/*
 * Checks weighted choice, permutation building and JSON copying in QuilloryTools. Scripted draws
 * fix the outcome, and the ranges recorded by ScriptedRandom show how each draw was requested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ScriptedRandom.h"
#include "core/tools/QuilloryTools.h"
#include "support/TestWorld.h"
#include <tsl/ordered_map.h>

using namespace QuilloryServer;

namespace {
struct Drop : IObjectWithWeight {
    explicit Drop(int32_t w) : w(w) {}
    int32_t Weight() const override { return w; }
    int32_t w;
};
}  // namespace

TEST(QuilloryTools, RandomizeChooseWalksHalfOpenWeightIntervals) {
    // Weights 1, 0 and 3 give a the draw 0, b nothing and c the draws 1 to 3. A weight of 0 can
    // never be hit.
    Drop a(1), b(0), c(3);
    const std::vector<Drop*> items{&a, &b, &c};
    struct Case {
        int32_t total, draw;
        Drop* expected;
    } cases[] = {{4, 0, &a}, {4, 1, &c}, {4, 2, &c}, {4, 3, &c}, {5, 4, nullptr}, {2, 1, &c}};
    for (const Case& k : cases) {
        Testing::ScriptedRandom r({k.draw});
        EXPECT_EQ(QuilloryTools::RandomizeChoose(items, k.total, r), k.expected) << k.draw;
        EXPECT_EQ(r.asked.front(), std::make_pair(0, k.total));
    }
    Testing::ScriptedRandom r;
    EXPECT_THROW(QuilloryTools::RandomizeChoose(items, -1, r), std::out_of_range);
    EXPECT_EQ(QuilloryTools::RandomizeChoose(std::vector<Drop*>{}, 3, r), nullptr);

    Drop zero(0), two(2);
    // A total of 0 still yields the item that has weight, as a draw of 0 would; without any weight
    // the result is null.
    EXPECT_EQ(QuilloryTools::RandomizeChoose(std::vector<Drop*>{&zero, &two}, 0, r), &two);
    EXPECT_EQ(QuilloryTools::RandomizeChoose(std::vector<Drop*>{&zero}, 0, r), nullptr);

    // The map keeps ownership: the result is a raw pointer to the shared object.
    tsl::ordered_map<std::string, std::shared_ptr<Drop>> byRarity{{"rare", std::make_shared<Drop>(0)},
                                                                  {"common", std::make_shared<Drop>(5)}};
    Testing::ScriptedRandom r4({4});
    EXPECT_EQ(QuilloryTools::RandomizeChoose(byRarity, 5, r4), byRarity.at("common").get());
    EXPECT_EQ(QuilloryTools::RandomizeChoose(tsl::ordered_map<int, Drop*>{}, 5, r4), nullptr);
}

TEST(QuilloryTools, GeneratesPermutations) {
    EXPECT_TRUE(QuilloryTools::GenerateNumbers(0).empty());
    EXPECT_EQ(QuilloryTools::GenerateNumbers(1), std::vector<int32_t>{0});
    // Uses real randomness, so the numbers are sorted to check that each occurs once.
    auto five = QuilloryTools::GenerateNumbers(5);
    std::sort(five.begin(), five.end());
    EXPECT_EQ(five, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // j = 0, 0, 1 for i = 0, 1, 2: [0] -> [1, 0] -> [1, 2, 0]
    Testing::ScriptedRandom r({0, 0, 1});
    // For each i, the value at j moves to the end and i takes its place, so j is drawn from [0, i
    // + 1).
    EXPECT_EQ(QuilloryTools::GenerateNumbers(3, r), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(r.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, 2}, {0, 3}}));
}

TEST(QuilloryTools, NestedDictionaries) {
    const Engine::Json doc = Engine::Json::parse(R"({"a":{"b":{"c":1}},"list":[{"x":1}],"n":2})");
    Engine::Json nested = QuilloryTools::ToNestedDictionary(&doc);
    EXPECT_EQ(nested["a"]["b"]["c"], 1);
    // Nested objects are converted, while a list stays a list.
    EXPECT_TRUE(nested["list"].is_array());
    EXPECT_EQ(nested.begin().key(), "a");
    EXPECT_EQ(QuilloryTools::ToNestedDictionary(nullptr), Engine::Json::object());
    const Engine::Json notObject = Engine::Json::array();
    EXPECT_EQ(QuilloryTools::ToNestedDictionary(&notObject), Engine::Json::object());
}
