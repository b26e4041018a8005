/*
 * Exercises the battle-pass config classes by themselves, without the manager. Season tests mostly
 * go through the `Levels` helper, which writes a JSON season whose prices and reward counts follow
 * the level number, so a lookup that is off by one level gives a wrong value. Time queries take
 * the season start, and where needed the moment, as arguments. The last tests hand small literal
 * documents to the parsers to fix defaults, key order and refusals.
 */
#include <gtest/gtest.h>

#include "progression/battlepass/BattlePassRootConfig.h"
#include "support/TestWorld.h"

using Quillory::BattlePassRootConfig;
using Quillory::BattlePassSeasonConfig;
using Quillory::TypeReward;

namespace {

constexpr int64_t S = 1'767'225'600;

// `blocks` gives seconds for the first levels and the rest get 0. JSON keys count from 1 but the
// vector from 0, so level 3 reads `blocks[2]`.
BattlePassSeasonConfig Levels(int32_t count, const std::vector<int32_t>& blocks = {}) {
    Engine::Json lp = Engine::Json::object(), fr = Engine::Json::object(), pr = Engine::Json::object();
    for (int32_t l = 1; l <= count; ++l) {
        const int32_t block = l <= static_cast<int32_t>(blocks.size()) ? blocks[static_cast<size_t>(l - 1)] : 0;
        lp[std::to_string(l)] = {{"lpt", 100 + l}, {"lpg", l}, {"lpb", block}};
        fr[std::to_string(l)] = {{"r", 1001}, {"c", l}};
        // The test on item 0 relies on level 2's paid reward being the odd one out.
        pr[std::to_string(l)] = {{"r", l == 2 ? 0 : 7001}, {"c", l}};
    }
    return BattlePassSeasonConfig::FromJson({{"ns", 1}, {"s", S}, {"m", 500}, {"fr", fr}, {"pr", pr}, {"lp", lp}});
}

}  // namespace

TEST(BattlePassConfig, TokenCostFromTheLastLevelOnIsTheMaxLevelCount) {
    Testing::TestWorld tw;
    const auto season = Levels(30);
    EXPECT_EQ(season.LevelCount(), 30);
    struct Case { int32_t level; int32_t tokens; };
    // Level 29 still costs its own 100 + 29. Level 30 carries an lpt of 130, yet the season's "m"
    // value of 500 wins, also for level 31, which has no entry.
    for (const Case c : {Case{2, 102}, Case{29, 129}, Case{30, 500}, Case{31, 500}}) {
        const auto cost = season.LevelTokenCost(c.level);
        ASSERT_NE(cost, nullptr) << c.level;
        EXPECT_EQ(cost->Id(), 6001);
        EXPECT_EQ(cost->Count(), c.tokens) << c.level;
    }
}

TEST(BattlePassConfig, BlockTimesSumIntoUnlockTimes) {
    Testing::TestWorld tw;
    const auto season = Levels(4, {3600, 3600, 7200, 0});
    struct Case { int32_t level; int64_t unlock; };
    // A zero block opens together with the level before it, so levels 3 and 4 share 3600 + 3600 +
    // 7200 = 14400. Level 9 does not exist and yields 0, not the season start.
    for (const Case c : {Case{1, S + 3600}, Case{2, S + 7200}, Case{3, S + 14400}, Case{4, S + 14400}, Case{9, 0}}) {
        EXPECT_EQ(season.UnlockTime(c.level, S), c.unlock) << c.level;
    }
    struct At { int64_t time; int32_t unlocked; int64_t toNext; };
    // At S + 7300 the next opening is level 3, 14400 - 7300 = 7100 seconds away. With the last
    // level open, or with a time of -1, the wait is 0.
    for (const At a : {At{S, 0, 3600}, At{S + 7300, 2, 7100}, At{S + 14400, 4, 0}, At{-1, 0, 0}}) {
        EXPECT_EQ(season.UnlockedLevelAt(a.time, S), a.time < 0 ? 0 : a.unlocked) << a.time;
        EXPECT_EQ(season.TimeToNextUnlock(a.time, S), a.toNext) << a.time;
    }
}

TEST(BattlePassConfig, ARewardOfItemZeroIsNoRewardButKeepsItsElement) {
    Testing::TestWorld tw;
    const auto season = Levels(3);
    const auto& entries = season.LevelEntries(S);
    ASSERT_EQ(entries.size(), 3u);
    ASSERT_EQ(entries[1].paidRewards.size(), 1u);
    EXPECT_EQ(entries[1].paidRewards.front(), nullptr);
    EXPECT_EQ(season.RewardOf(2, TypeReward::Paid, S), nullptr);
    ASSERT_NE(season.RewardOf(2, TypeReward::Free, S), nullptr);
    EXPECT_EQ(season.RewardOf(2, TypeReward::Free, S)->Count(), 2);
    EXPECT_EQ(entries[0].RewardsOf(static_cast<TypeReward>(7)), nullptr);
}

TEST(BattlePassConfig, GemPricesSumFromTheCurrentLevelUpToTheLevelCount) {
    Testing::TestWorld tw;
    const auto season = Levels(30);
    // A `gems` of -1 stands for an expected null. Asking for three levels from 28 sums only two
    // prices, since the sum stops before level 30.
    struct Case { int32_t count; int32_t level; int32_t gems; };
    // lpg of level L is L: buying from L costs L's own price.
    for (const Case c : {Case{1, 5, 5}, Case{3, 28, 28 + 29}, Case{0, 5, -1}, Case{1, 30, -1}}) {
        const auto price = season.LevelsGemPrice(c.count, c.level);
        if (c.gems < 0) {
            EXPECT_EQ(price, nullptr) << c.count << "@" << c.level;
            continue;
        }
        ASSERT_NE(price, nullptr) << c.count << "@" << c.level;
        EXPECT_EQ(price->Id(), 2001);
        EXPECT_EQ(price->Count(), c.gems);
    }
    // Level 0 has no entry: the sum stops there.
    EXPECT_EQ(season.LevelsGemPrice(2, 0), nullptr);
}

TEST(BattlePassConfig, SpecialRewardsAreTheValuesInKeyOrder) {
    Testing::TestWorld tw;
    const auto season = BattlePassSeasonConfig::FromJson({{"sr", {{"2", 10}, {"1", 25}}}});
    ASSERT_TRUE(season.SpecialRewardLevels().has_value());
    EXPECT_EQ(*season.SpecialRewardLevels(), (std::vector<int32_t>{25, 10}));
    EXPECT_FALSE(BattlePassSeasonConfig::FromJson({{"sr", nullptr}}).SpecialRewardLevels().has_value());
}

TEST(BattlePassConfig, DocumentsParseWithDefaultsAndRefuseWrongShapes) {
    Testing::TestWorld tw;
    const auto root = BattlePassRootConfig::Parse(R"({"t":7,"future":1,"lbp":[{"ns":3,"x":[1],"lp":{"1":{"lpt":5}}}]})");
    EXPECT_EQ(root.CountTokenInGem, 7);
    ASSERT_EQ(root.ListBattlePassSettings.size(), 1u);
    EXPECT_EQ(root.ListBattlePassSettings[0].Number, 3);
    EXPECT_EQ(root.ListBattlePassSettings[0].LevelCount(), 1);
    EXPECT_EQ(BattlePassRootConfig::Parse("{}").ListBattlePassSettings.size(), 0u);
    // Refused here: a non-object root, an object in place of the season list, a level key that is
    // no number, text for a number, and text that is not JSON.
    for (const char* bad : {"[1]", "{\"lbp\":{}}", "{\"lbp\":[{\"lp\":{\"one\":{}}}]}", "{\"t\":\"x\"}", "not json"}) {
        EXPECT_ANY_THROW(BattlePassRootConfig::Parse(bad)) << bad;
    }
    const auto noLevels = BattlePassSeasonConfig::FromJson({{"lp", nullptr}});
    // A null level table is no parse error: the season loads with zero levels and a log line.
    EXPECT_EQ(noLevels.LevelCount(), 0);
    EXPECT_TRUE(tw.HasLine("[BattlePass] ---- levelSettings == null !!"));
}
