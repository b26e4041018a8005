/*
 * Drives the battle-pass manager through whole seasons: unlocking, choosing a season, turning
 * tokens into levels, buying, taking rewards and finishing. Documents arrive through the config
 * system, tokens and gems through the inventory, and results are read back from the manager, the
 * progress slot, the preferences and the item counts. The manager reacts to events and to frames,
 * so a change of time is followed by stepping the world before the result is checked. In the
 * fixture's seasons a level costs 10 tokens or 10 gems, except that the last one costs 50 tokens.
 */
#include "BattlePassFixture.h"

#include "progress/items/IBattlePassQueries.h"
#include "progress/items/ItemEnvironment.h"
#include "progression/battlepass/BattlePassManagerUi.h"

using Quillory::TypeReward;

namespace {

// Reports a season whose last level is the one given: the level item then refuses to grow.
class CappedSeason : public Quillory::IBattlePassQueries {
public:
    explicit CappedSeason(int32_t cap) : cap_(cap) {}
    int64_t ServerTimeSeconds() override { return Quillory::ZenithTime::ServerNowSeconds(); }
    // Season number 1 matches the season that `StartRunningSeason` starts; only the last level
    // differs from the real one.
    std::optional<Season> CurrentSeason() override { return Season{1, cap_}; }

private:
    int32_t cap_;
};

}  // namespace

class BattlePassManagerTest : public BattlePassFixture {};

TEST_F(BattlePassManagerTest, BelowTheUnlockBattlesThereIsNoSeasonUntilTheCountIsReached) {
    stats[Quillory::Match::PlayerStatistics::RankedBattles] = 2;
    DeliverPass(Doc({Season(1, kStart, kStart + 100 * kDay)}));
    EXPECT_FALSE(M().IsUnlocked());
    EXPECT_EQ(M().Season(), nullptr);
    // The exchange rate comes from the document itself, so it is readable although the pass is
    // still locked and no season has been chosen.
    EXPECT_EQ(M().GemsPerToken(), 10);
    EXPECT_EQ(M().Level(), 0);
    stats[Quillory::Match::PlayerStatistics::RankedBattles] = 3;
    // Writing into `stats` tells the manager nothing; the raised event makes it count the battles
    // again and choose a season at once, without a frame in between.
    Quillory::Match::PlayerStatistics::Changed().Raise();
    ASSERT_NE(M().Season(), nullptr);
    EXPECT_EQ(M().SeasonNumber(), 1);
    EXPECT_TRUE(M().CanStartSeason());
}

TEST_F(BattlePassManagerTest, AStatisticsChangeBeforeTheServerTimeWaitsAndStoresNoEndTime) {
    stats[Quillory::Match::PlayerStatistics::RankedBattles] = 0;
    // Season 7 is started directly in the progress data and is missing from the document. Zero
    // battles keep the manager from dealing with it on delivery, while the server time is still
    // known.
    Quillory::ProgressOperations::BattlePassStartSeason(kStart, 7);
    DeliverPass(Doc({Season(8, kStart, kStart + 100 * kDay)}));
    SetServerTime(-1);
    stats[Quillory::Match::PlayerStatistics::RankedBattles] = 3;
    Quillory::Match::PlayerStatistics::Changed().Raise();
    EXPECT_TRUE(M().IsChoicePending());
    EXPECT_EQ(Slot().CurrentSeason(), 7);  // season 7 is not closed with an unknown time
    SetServerTime(kStart + kDay);
    tw.Step(2);
    EXPECT_EQ(M().SeasonNumber(), 8);
    // The end time stored for season 7 is the first server time known after the wait, not the -1
    // that was current when the event came.
    EXPECT_EQ(Slot().EndTime(), kStart + kDay);
}

TEST_F(BattlePassManagerTest, TheChoiceWaitsForTheServerTimeAndForTheWindow) {
    SetServerTime(-1);
    DeliverPass(Doc({Season(1, kStart, kStart + 100 * kDay)}));
    EXPECT_EQ(M().Season(), nullptr);
    EXPECT_TRUE(M().IsChoicePending());
    SetServerTime(kStart + kDay);
    tw.Step(2);
    ASSERT_NE(M().Season(), nullptr);
    ASSERT_TRUE(M().StartSeason());

    // A window that shows the running season keeps it while a new document arrives.
    auto* go = tw.world().CreateGameObject("window");
    auto* window = go->AddComponent<Quillory::BattlePassManagerUi>();
    tw.Step(2);
    ASSERT_TRUE(Quillory::BattlePassManagerUi::IsShowing());
    // The new document differs only in its level count, 8 instead of 5, which makes it visible
    // through `MaxLevel` which of the two is in use.
    auto changed = Doc({Season(1, kStart, kStart + 100 * kDay, 8)});
    DeliverPass(changed);
    EXPECT_EQ(M().MaxLevel(), 5);
    window->U_Hide();
    tw.Step(2);
    EXPECT_EQ(M().MaxLevel(), 8);
}

TEST_F(BattlePassManagerTest, TokensBecomeLevelsOnlyAsFarAsTheTimeLockAllowsAFreePlayer) {
    // Level 2 open at once, level 3 after an hour, level 4 after two.
    StartRunningSeason({0, 0, 3600, 3600});
    // Levels 4 and 5 open at the same moment because level 5 has a block time of 0, so the second
    // event reports 5 and there is none for 4.
    std::vector<int32_t> unlocked;
    auto token = Manager::UnlockedLevelChanged().Add([&](int32_t l) { unlocked.push_back(l); }).Detach();
    // Of 35 tokens, 10 pay for level 2 and 25 wait at the lock. Each hour then releases one more
    // level for 10, leaving 5; level 5 is open by then but costs 50.
    Give(6001, 35);
    EXPECT_EQ(M().Level(), 2);
    EXPECT_EQ(Owned(6001), 25);
    AdvanceTime(3600);
    EXPECT_EQ(M().Level(), 3);
    AdvanceTime(3600);
    EXPECT_EQ(M().Level(), 4);
    EXPECT_EQ(Owned(6001), 5);
    EXPECT_EQ(unlocked, (std::vector<int32_t>{3, 5}));
    // The handler writes to the local vector by reference, so it has to be gone before the vector
    // is.
    Manager::UnlockedLevelChanged().Remove(token);
}

TEST_F(BattlePassManagerTest, PremiumLevelsPastTheTimeLockAndTheLastLevelCostsTheMaxLevelCount) {
    StartRunningSeason({0, 0, 3600, 3600});
    Give(2001, 100);
    ASSERT_TRUE(M().BuyPremium());
    EXPECT_FALSE(M().BuyPremium());
    EXPECT_EQ(Owned(2001), 0);
    // Item 1007 is what the player holds while premium is active; the season-change test checks
    // that it disappears.
    EXPECT_EQ(Owned(1007), 1);
    // Levels 2, 3 and 4 take 30 of the 40 tokens although 3 and 4 are still time-locked. The 10
    // left over plus 39 make 49, one short of the last level's 50.
    Give(6001, 40);
    EXPECT_EQ(M().Level(), 4);
    EXPECT_EQ(M().NextLevelTokens(), 50);  // level 5 is the last one
    Give(6001, 39);
    EXPECT_EQ(M().Level(), 4);
    Give(6001, 1);
    EXPECT_EQ(M().Level(), 5);
    EXPECT_EQ(Owned(6001), 0);
    // At the maximum, tokens pile up and are exchanged for gems, once per call.
    // The season can be completed only once nothing is left to take at the last level.
    EXPECT_TRUE(M().CanCompleteSeason());
    Give(6001, 120);
    EXPECT_FALSE(M().CanCompleteSeason());
    // An exchange takes 50 tokens and pays 50 * 10 = 500 gems. From 120 tokens that works twice,
    // and the remaining 20 are too few for a third, which also lets the season be completed again.
    EXPECT_TRUE(M().TakeMaxLevelReward());
    EXPECT_EQ(Owned(6001), 70);
    EXPECT_EQ(Owned(2001), 500);
    EXPECT_TRUE(M().TakeMaxLevelReward());
    EXPECT_FALSE(M().TakeMaxLevelReward());
    EXPECT_EQ(Owned(6001), 20);
    EXPECT_TRUE(M().CanCompleteSeason());
}

TEST_F(BattlePassManagerTest, AFailedLevelUpKeepsTheTokens) {
    StartRunningSeason();
    // The level item may not grow past level 1.
    CappedSeason capped(1);
    auto& env = Quillory::ItemEnvironment::Current();
    auto* kept = env.battlePass;
    // The environment now points at a local object, so the kept pointer must be put back before
    // this test ends.
    env.battlePass = &capped;
    Give(6001, 30);
    EXPECT_EQ(M().Level(), 1);
    EXPECT_EQ(Owned(6001), 30);
    env.battlePass = kept;
    // One more token sets off a new attempt: 31 tokens pay for levels 2 to 4 and leave 1. The
    // earlier 30 were not lost in the refused attempt.
    Give(6001, 1);
    EXPECT_EQ(M().Level(), 4);
    EXPECT_EQ(Owned(6001), 1);
}

TEST_F(BattlePassManagerTest, BuyingLevelsIsRefusedWholeWhenFewerRemainOrTheLockHolds) {
    StartRunningSeason({0, 0, 0, 3600});
    Give(2001, 100);
    // Both refusals leave level and gems untouched; the manager does not buy the part that would
    // have been possible. Levels 2 and 3 then cost 10 gems each, 100 - 20 = 80.
    EXPECT_FALSE(M().BuyLevels(5));  // only 4 left
    EXPECT_FALSE(M().BuyLevels(3));  // level 4 still locked for a free player
    EXPECT_EQ(M().Level(), 1);
    EXPECT_EQ(Owned(2001), 100);
    ASSERT_TRUE(M().BuyLevels(2));
    EXPECT_EQ(M().Level(), 3);
    EXPECT_EQ(Owned(2001), 80);
    EXPECT_FALSE(M().BuyLevels(0));
    EXPECT_EQ(M().LevelsGemPrice(-1), nullptr);
}

TEST_F(BattlePassManagerTest, RewardsAreTakenOnReachedLevelsOnceAndPremiumOnlyWithPremium) {
    // Level 3 is open by time already but not reached.
    StartRunningSeason();
    Give(6001, 10);
    ASSERT_EQ(M().Level(), 2);
    int taken = 0;
    auto token = Manager::RewardTaken().Add([&] { ++taken; }).Detach();
    EXPECT_EQ(M().TakeReward(3, TypeReward::Free), nullptr);
    EXPECT_EQ(M().TakeReward(1, TypeReward::Paid), nullptr);
    const auto reward = M().TakeReward(2, TypeReward::Free);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Count(), 20);
    EXPECT_EQ(M().TakeReward(2, TypeReward::Free), nullptr);
    EXPECT_TRUE(M().IsRewardTaken(2, TypeReward::Free));
    // The four attempts are an unreached level, a paid reward without premium, the successful one
    // and its repeat. Listeners therefore cannot take the event as proof that something was given.
    EXPECT_EQ(taken, 4);  // raised for every attempt, given or not
    // The free player's premium rows are listed as locked after the free ones.
    const auto rows = M().GetRewards({TypeReward::Free, TypeReward::Paid});
    // Level 2's free reward is taken, which leaves level 1 free plus the paid rewards of levels 1
    // and 2. Level 3 and above are not reached and not listed.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Level, 1);
    EXPECT_FALSE(rows[0]->locked);
    EXPECT_EQ(rows[1]->Track, TypeReward::Paid);
    EXPECT_TRUE(rows[1]->locked);
    EXPECT_TRUE(rows[2]->locked);
    Manager::RewardTaken().Remove(token);
}

TEST_F(BattlePassManagerTest, TakeFirstAvailableRewardTakesOneAndTheServerHearsItsBatch) {
    StartRunningSeason();
    Give(6001, 20);
    ASSERT_EQ(M().Level(), 3);
    ASSERT_TRUE(M().TakeFirstAvailableReward());
    EXPECT_TRUE(M().IsRewardTaken(1, TypeReward::Free));
    EXPECT_FALSE(M().IsRewardTaken(2, TypeReward::Free));
    EXPECT_EQ(Owned(1001), 10);
    // The command leaves with a batch in a later frame, so the sent messages are looked at after
    // stepping. The search is for the level field in the dumped text.
    tw.Step(3);
    bool sent = false;
    for (const auto& m : Sent()) sent = sent || m.dump().find("\"l\":1") != std::string::npos;
    EXPECT_TRUE(sent);
}

TEST_F(BattlePassManagerTest, WithoutASeasonNothingIsRaisedOrChanged) {
    int taken = 0;
    Manager::CreateInstance();
    auto token = Manager::RewardTaken().Add([&] { ++taken; }).Detach();
    EXPECT_EQ(M().TakeReward(1, TypeReward::Free), nullptr);
    EXPECT_FALSE(M().BuyPremium());
    EXPECT_FALSE(M().StartSeason());
    EXPECT_FALSE(M().EndSeason());
    EXPECT_TRUE(M().GetRewards({TypeReward::Free}).empty());
    // Unlike a refused attempt within a season, a call without a season does not raise the event.
    EXPECT_EQ(taken, 0);
    Manager::RewardTaken().Remove(token);
}

TEST_F(BattlePassManagerTest, StartingASeasonEndsOldPremiumResetsTheLevelAndKeepsTheTokens) {
    // Season 1 ended with premium at level 4; season 2 follows.
    StartRunningSeason();
    Give(2001, 100);
    ASSERT_TRUE(M().BuyPremium());
    // Three levels use 30 of the 37 tokens; the 7 left are the ones that must survive into season
    // 2.
    Give(6001, 37);
    ASSERT_EQ(M().Level(), 4);
    const int64_t end = seasonStart + 100 * kDay;
    DeliverPass(Doc({Season(1, seasonStart, end), Season(2, end, end + 100 * kDay)}));
    // The end offset drawn per device lies between 1 and 899 seconds, as a later test checks, so
    // 900 is past it whatever was drawn.
    SetServerTime(end + 900);  // past every device's end offset
    ASSERT_TRUE(M().IsSeasonOver());
    EXPECT_TRUE(M().CanCompleteSeason());
    M().RequestSeasonFinish();
    ASSERT_TRUE(M().IsFinishPending());
    EXPECT_FALSE(M().CanCompleteSeason()) << "a finish already asked for";
    // Ending season 1 also chooses season 2, but that one still has to be started before the level
    // is reset.
    ASSERT_TRUE(M().EndSeason());
    ASSERT_NE(M().Season(), nullptr);
    EXPECT_EQ(M().SeasonNumber(), 2);
    ASSERT_TRUE(M().CanStartSeason());
    ASSERT_TRUE(M().StartSeason());
    EXPECT_EQ(Owned(1007), 0);
    EXPECT_EQ(M().Level(), 1);
    EXPECT_EQ(Owned(6001), 7);
    EXPECT_FALSE(M().IsRewardTaken(1, TypeReward::Free));
}

TEST_F(BattlePassManagerTest, ASeasonGoneFromTheDocumentIsFinishedFromThePreferenceCopy) {
    DeliverPass(Doc({Season(3, kStart, kStart + 50 * kDay)}));
    ASSERT_TRUE(M().StartSeason());
    // Starting the season left a copy of its config in the preferences. With season 3 gone from
    // the next document, this copy is what the manager goes on with, and it must stay unchanged
    // until the season is finished.
    const std::string copy = Quillory::PrefsStorage::Instance().GetStringOrEmpty(Manager::kPreferenceKey);
    ASSERT_NE(copy.find("\"ns\":3"), std::string::npos);
    int marked = 0;
    auto token = Manager::SeasonMarkedEnded().Add([&] { ++marked; }).Detach();
    DeliverPass(Doc({Season(4, kStart + 20 * kDay, kStart + 50 * kDay), Season(5, kStart + 50 * kDay, kStart + 80 * kDay)}));
    EXPECT_EQ(M().SeasonNumber(), 3);
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(M().IsSeasonOver());  // marked: over whatever its end time
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(Manager::kPreferenceKey), copy);
    M().RequestSeasonFinish();
    ASSERT_TRUE(M().EndSeason());
    EXPECT_EQ(M().SeasonNumber(), 4);
    Manager::SeasonMarkedEnded().Remove(token);
}

TEST_F(BattlePassManagerTest, ASeasonFoundNowhereIsEndedAndTheNextOneAheadChosen) {
    // Started through the progress operation and not the manager, so there is no preference copy
    // to fall back on, and the manager closes the season in the slot by itself.
    Quillory::ProgressOperations::BattlePassStartSeason(kStart, 3);
    DeliverPass(Doc({Season(2, kStart, kStart + 50 * kDay), Season(4, kStart, kStart + 5 * kDay),
                     Season(5, kStart, kStart + 50 * kDay)}));
    EXPECT_EQ(Slot().CurrentSeason(), 0);
    EXPECT_FALSE(Slot().IsActive());
    // Season 4 has ended already; 2 is not above the last started one.
    EXPECT_EQ(M().SeasonNumber(), 5);
}

TEST_F(BattlePassManagerTest, AnUnreadableDocumentIsLoggedAndLeavesNoSeason) {
    DeliverPassText("{\"lbp\": {\"oops\": 1}}");
    EXPECT_TRUE(tw.HasLine("[BattlePass] ---- Battle pass parse error, message below"));
    EXPECT_EQ(M().Root(), nullptr);
    EXPECT_EQ(M().Season(), nullptr);
    // The second half breaks the other source: with season 3 active and no document, the refresh
    // turns to the preference copy, logs a message of its own and again ends with no season.
    Quillory::PrefsStorage::Instance().SetString(Manager::kPreferenceKey, "[broken");
    Quillory::ProgressOperations::BattlePassStartSeason(kStart, 3);
    M().RefreshSeason();
    EXPECT_TRUE(tw.HasLine("[BattlePass] ---- Battle pass parse from prefs error, message below"));
    EXPECT_EQ(M().Season(), nullptr);
}

TEST_F(BattlePassManagerTest, TheEndTimeOffsetIsDrawnOnceAndAStoredZeroIsReplaced) {
    auto& prefs = Quillory::PrefsStorage::Instance();
    // A stored 0 counts as not drawn yet. The second call must return the same number, or the
    // season's end would move between calls.
    prefs.SetInt32(Quillory::BattlePassSeasonProgress::kEndTimeOffsetKey, 0);
    const int32_t first = Quillory::BattlePassSeasonProgress::EndTimeOffset();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 899);
    EXPECT_EQ(Quillory::BattlePassSeasonProgress::EndTimeOffset(), first);
}

TEST_F(BattlePassManagerTest, AFutureSeasonCountsDownAndCannotStartEarly) {
    DeliverPass(Doc({Season(1, kStart + 30 * kDay, kStart + 60 * kDay)}));
    // A season that lies ahead is already chosen, so that its countdown can be shown, but starting
    // it is refused and the slot stays untouched.
    ASSERT_NE(M().Season(), nullptr);
    EXPECT_GT(M().TimeToStart(), 0);
    EXPECT_FALSE(M().CanStartSeason());
    EXPECT_FALSE(M().StartSeason());
    EXPECT_FALSE(Slot().IsActive());
}
