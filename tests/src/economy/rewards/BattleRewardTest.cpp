/*
 * Checks what a finished battle pays: trophies, tokens, rank-ups and doubled tokens. The two
 * reward documents are delivered as remote configs, BattleReward::Calculate reads them and changes
 * the inventory, and the tests compare its returned list, the resulting item counts, the reported
 * setup key and the queued server commands. Further tests cover the list kept for the lobby and
 * the fallbacks of the trophies table itself.
 */
#include <ostream>
#include <utility>
#include <vector>

#include "RewardsFixture.h"
#include "core/settings/Defs.h"
#include "economy/rewards/BattleReward.h"

using namespace Quillory;
using Engine::Json;

namespace {

// One row of the table: the state before the battle, the expected reward list, and the state after
// it. `available` is the token allowance fed to the fixture's limit, while `tokensOwned` is the
// count of item 3001 in the inventory, so the two move separately.
struct Case {
    const char* what;
    int32_t teamSize, place, startTrophies, available, doublers;
    std::vector<std::pair<std::string, int32_t>> rewards;  // key -> count, in order
    int32_t trophiesAfter, tokensOwned, doublersAfter, availableAfter;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The reward documents of these cases: solo pays by place within two trophy ranges, duo by its
// own row; a rank-up pays 2 tokens.
Json TrophiesDoc() {
    // Ranges are inclusive and a rangeMax of -1 leaves the range open at the top: a cat with 60
    // trophies falls in 50 and up. Places count from 1, so place 1 reads the first entry and place
    // 4 the fourth, -30 in that range.
    return {{"modeSetupRanges",
             {{"solo",
               {{"1", {{"rangeMin", 50}, {"rangeMax", -1}, {"placesRewards", {2, 1, 0, -30}}}},
                {"0", {{"rangeMin", 0}, {"rangeMax", 49}, {"placesRewards", {10, 5, 0, -25}}}}}},
              {"duo", {{"0", {{"rangeMin", 0}, {"rangeMax", -1}, {"placesRewards", {7, 3}}}}}}}}};
}
Json TokensDoc() {
    // The token lists are indexed by place like the trophies: solo place 1 reads 5 and duo place 2
    // reads 4. The nonzero divTokens and passTokens are there to show that they stay out of the
    // expected lists.
    return {{"rankUp", 2},
            {"mvp", 1},
            {"tokensGettingLimit", 200},
            {"tokensRestoringTime", 3600},
            {"tokensRestoringCount", 20},
            {"modeSetupRewards",
             {{"solo", {{"tokens", {5, 3, 0, 0}}, {"divTokens", {4, 0, 0, 0}}, {"passTokens", {6, 0, 0, 0}}}},
              {"duo", {{"tokens", {8, 4}}, {"divTokens", {0, 0}}, {"passTokens", {0, 0}}}}}}};
}

class BattleRewardCases : public RewardsFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // Set before the base SetUp, because that one calls TokensManager::Initialize and the
        // settings hook reads limit.
        limit = GetParam().available;
        RewardsFixture::SetUp();
        Deliver("BattleRewardTrophies", TrophiesDoc());
        Deliver("BattleRewardTokens", TokensDoc());
    }
};

TEST_P(BattleRewardCases, PaysByTheTables) {
    const Case& c = GetParam();
    // Starting trophies and doublers are granted before the pending commands are counted, so their
    // own commands do not disturb the check for a single batch.
    if (c.startTrophies > 0) Inv().Obtain(Ref(7003, c.startTrophies, kCat), nullptr, ItemObtainSource::Dev);
    if (c.doublers > 0) Inv().Obtain(Ref(5001, c.doublers), nullptr, ItemObtainSource::Dev);
    int rewarded = 0;
    std::string setup;
    BattleReward::Rewarded().Add([&](Match::MatchResult, int32_t, const std::string& key, bool, bool) {
        ++rewarded;
        setup = key;
    }).Detach();
    const size_t before = M().PendingCommands().size();

    const auto rewards = BattleReward::Calculate(Match::MatchResult::Victory, c.teamSize, c.place);

    std::vector<std::pair<std::string, int32_t>> got;
    // The pairs are copied in the order Calculate returns them, so the comparison checks the order
    // of the entries as well as their counts.
    for (const auto& [key, item] : rewards) got.emplace_back(key, item->Count());
    EXPECT_EQ(got, c.rewards) << c.what;
    EXPECT_EQ(Trophies(), c.trophiesAfter) << c.what;
    EXPECT_EQ(Count(3001), c.tokensOwned) << c.what;
    EXPECT_EQ(Count(5001), c.doublersAfter) << c.what;
    EXPECT_EQ(TokensManager::Count(), c.availableAfter) << c.what;
    EXPECT_EQ(rewarded, 1) << c.what;
    EXPECT_EQ(setup, c.teamSize < 2 ? "solo" : "duo") << c.what;
    // Every change of the match goes to the server in one reward batch.
    const auto& pending = M().PendingCommands();
    ASSERT_EQ(pending.size(), before + 1) << c.what;
    // The battle's batch is the newest command, so it is taken from the back of the queue; the
    // inner changes sit in its "p"/"c" array.
    const Json& batch = *pending.back().message;
    EXPECT_EQ(batch["id"], 63) << c.what;
    for (const auto& inner : batch["p"]["c"]) EXPECT_EQ(inner["u"].front(), 7) << c.what << inner.dump();
}

// Only mode tokens use up the allowance. A first solo win pays 5 mode tokens and 2 for the
// rank-up: 7 are owned, and available goes from 200 to 195. With three doublers, 5 + 3 gives 8
// owned and still 195 available. With nothing available, the 2 rank-up tokens are paid and doubled
// to 4, using two of five doublers. A loss is cut to what the cat has: -25 on 10 trophies is
// listed as -10.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleRewardCases,
    ::testing::Values(
        Case{"a solo win ranks the cat up; division tokens need a provider's reward", 1, 1, 0, 200, 0,
             {{"trophies", 10}, {"tokens", 5}, {"rankTokens", 2}, {"ranks", 1}}, 10, 7, 0, 195},
        Case{"a team of two reads the duo rows", 2, 2, 0, 200, 0, {{"trophies", 3}, {"tokens", 4}}, 3, 4, 0, 196},
        Case{"place 0 pays nothing", 1, 0, 0, 200, 0, {{"trophies", 0}}, 0, 0, 0, 200},
        Case{"a place past the table pays the last one", 1, 9, 60, 200, 0, {{"trophies", -30}}, 30, 0, 0, 200},
        Case{"a cat never drops below zero trophies", 1, 4, 10, 200, 0, {{"trophies", -10}}, 0, 0, 0, 200},
        Case{"no tokens left: the rank-up tokens still count for doublers", 1, 1, 0, 0, 5,
             {{"trophies", 10}, {"rankTokens", 2}, {"ranks", 1}, {"tokensForDoublers", 2}, {"tokensDoubler", 2}}, 10, 4,
             3, 0},
        Case{"three doublers double three of five tokens", 1, 1, 12, 200, 3,
             {{"trophies", 10}, {"tokens", 5}, {"tokensForDoublers", 3}, {"tokensDoubler", 3}}, 22, 8, 0, 195},
        Case{"the available tokens cap the mode tokens", 1, 1, 12, 4, 0, {{"trophies", 10}, {"tokens", 4}}, 22, 4, 0, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

class BattleRewardTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Deliver("BattleRewardTrophies", TrophiesDoc());
        Deliver("BattleRewardTokens", TokensDoc());
    }
};

TEST_F(BattleRewardTest, DemoAndTrainingPayNothingAndStillReport) {
    // The demo flag is static and would carry over into later tests, so it is put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early.
    Core::Defs::SetIsDemoBuild(true);
    std::vector<std::string> setups;
    BattleReward::Rewarded().Add([&](Match::MatchResult, int32_t, const std::string& key, bool squad, bool mvp) {
        setups.push_back(key);
        EXPECT_FALSE(squad);
        EXPECT_FALSE(mvp);
    }).Detach();
    const size_t before = M().PendingCommands().size();
    EXPECT_TRUE(BattleReward::Calculate(Match::MatchResult::Victory, 2, 1).empty());
    // A team size of 2 was passed, yet the demo battle is reported under the solo key.
    EXPECT_EQ(setups, std::vector<std::string>{"solo"});
    EXPECT_EQ(Trophies(), 0);
    EXPECT_EQ(M().PendingCommands().size(), before);
    EXPECT_TRUE(BattleReward::Pending().empty());
    Core::Defs::SetIsDemoBuild(false);
}

// Tokens, rank-up tokens and doubled tokens fly as one entry; cat trophies as the player's.
TEST_F(BattleRewardTest, TheDisplayListMergesAndIsDeferredUntilTheLobby) {
    Inv().Obtain(Ref(5001, 3), nullptr, ItemObtainSource::Dev);
    BattleReward::Calculate(Match::MatchResult::Victory, 1, 1);
    std::vector<std::tuple<int32_t, int32_t, int32_t>> shown;
    for (const auto& item : BattleReward::Pending()) shown.emplace_back(item->Id(), item->Count(), item->Owner());
    // Tokens add up as 5 for the win, 2 for the rank-up and 3 doubled, which makes the single
    // entry of 10. The doublers keep an entry of their own, and trophies are shown as item 3003
    // with owner 0 instead of the cat's 7003.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> expected = {
        {3003, 10, 0}, {3001, 10, 0}, {2003, 1, kCat}, {5001, 3, 0}};
    EXPECT_EQ(shown, expected);
    // The header shows none of it yet, and no lobby is there to show it.
    EXPECT_EQ(DeferredItemsChangingManager::Instance().GetVisibleCount(Ref(3001)), 0);
    tw.Step(3);
    EXPECT_FALSE(BattleReward::TryShowPending());
    // A failed attempt to show must leave the list whole, or the rewards would never be displayed
    // in the lobby.
    EXPECT_EQ(BattleReward::Pending().size(), 4u);
}

TEST(TrophiesRewardTable, MissingRowsLogAndPayZero) {
    Testing::TestWorld tw;
    TrophiesRewardTable table;
    from_json(TrophiesDoc(), table);
    EXPECT_EQ(table.GetTrophies("trio", 0, 1), 0);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Can't find trophies rewards for \"trio\" game mode setup!"), 1);
    // Loading into the same table replaces its rows. The one range now covers 5 to 9 trophies with
    // a single place: 3 trophies match no range and pay 0, while 7 trophies at place 4 are clamped
    // to place 1 and pay 1.
    from_json(Json{{"modeSetupRanges", {{"solo", {{"0", {{"rangeMin", 5}, {"rangeMax", 9}, {"placesRewards", {1}}}}}}}}},
              table);
    EXPECT_EQ(table.GetTrophies("solo", 3, 1), 0);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Can't get trophies reward for 3 current trophies"), 1);
    EXPECT_EQ(table.GetTrophies("solo", 7, 4), 1);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Place \"4\" is out of range to getting trophies reward in solo gameModeSetup! Place clamped to 1"), 1);
}

}  // namespace
