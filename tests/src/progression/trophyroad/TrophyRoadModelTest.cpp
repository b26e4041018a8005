/*
 * Checks the trophy road's rules against small documents: how constant and seasonal rewards merge
 * into one ladder, what counts as reached, and how claims and a change of season alter the slot,
 * the inventory and the pending commands. The usual order is to set documents or slot marks first,
 * then call Sync, which builds the ladder, and only then to change the trophies or claim. The
 * season tests go on from there by calling the recorded window callbacks in the order the
 * interface would.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrophyRoadFixture.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace Quillory;
using Engine::Json;

namespace {

class TrophyRoadModelTest : public TrophyRoadFixture {
protected:
    void SetUp() override {
        TrophyRoadFixture::SetUp();
        // Season 1 adds its step 40 to the constant 10, 30 and 60, which gives the ladder 10, 30,
        // 40, 60. Season 2's step 20 stays out until that season begins.
        SetRewards(Json::parse(R"({"r": {"10": "1001:100", "30": "2001:20", "60": "1001:300"},
                                   "l": {"0": 1, "30": 2, "60": 4}, "th": 50})"));
        SetSeasons(Json::parse(R"({"s": [{"i": 1, "s": "2024-01-01T00:00:00", "r": {"40": "2001:5"}},
                                         {"i": 2, "s": "2025-01-01T00:00:00", "r": {"20": "1001:7"}}]})"));
    }
    void Sync() { Model::OnProgressSynchronized(); }
    // A threshold that is not on the ladder makes at() throw, so the test fails there instead of
    // reading a null reward.
    const TrophyRoadFixture::Model::RewardPtr& At(int32_t threshold) { return Model::RoadRewards().at(threshold); }
};

// Progress is measured inside the gap between previous and next: 20 trophies give (20 - 10) / (30
// - 10) = 0.5. Past the last step the last gap is kept and nothing is capped, so 90 gives (90 -
// 40) / (60 - 40) = 2.5. A single trophy already reports index 0 although the first step is at 10;
// zero trophies give -1. A step is half filled when the trophies stand on it and full at the
// middle of the gap, where the marker has moved to the next step.
TEST_F(TrophyRoadModelTest, LadderBoundsFillsAndMarkerFollowTheTrophies) {
    struct Case {
        const char* name;
        int32_t trophies;
        int32_t reached, previous, next;
        float progress;
        // fill and marker of the steps 10, 30, 40, 60
        std::vector<float> fills;
        std::vector<bool> markers;
    } cases[] = {
        {"none", 0, -1, 0, 10, 0.0f, {0, 0, 0, 0}, {true, false, false, false}},
        {"one counts the first as reached", 1, 0, 0, 10, 0.1f, {0, 0, 0, 0}, {true, false, false, false}},
        {"on a threshold", 10, 0, 10, 30, 0.0f, {0.5f, 0, 0, 0}, {true, false, false, false}},
        {"half way", 20, 0, 10, 30, 0.5f, {1, 0, 0, 0}, {false, true, false, false}},
        {"on the seasonal step", 40, 2, 40, 60, 0.0f, {1, 1, 0.5f, 0}, {false, false, true, false}},
        {"above the last", 90, 3, 40, 60, 2.5f, {1, 1, 1, 0.5f}, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        SetTrophies(c.trophies);
        Sync();
        EXPECT_EQ(Model::Thresholds(), (std::vector<int32_t>{10, 30, 40, 60})) << c.name;
        EXPECT_EQ(Model::ReachedIndex(), c.reached) << c.name;
        EXPECT_EQ(Model::PreviousRewardTrophy(), c.previous) << c.name;
        EXPECT_EQ(Model::NextRewardTrophy(), c.next) << c.name;
        EXPECT_FLOAT_EQ(Model::NextRewardProgress(), c.progress) << c.name;
        size_t i = 0;
        for (const auto& [threshold, reward] : Model::RoadRewards()) {
            EXPECT_FLOAT_EQ(reward->Fill(), c.fills[i]) << c.name << " fill at " << threshold;
            EXPECT_EQ(reward->ShowsCurrentTrophies(), c.markers[i]) << c.name << " marker at " << threshold;
            // At 90 trophies the step 60 still counts as next, because next does not run off the
            // end of the ladder.
            EXPECT_EQ(reward->IsNext(), threshold == c.next) << c.name;
            ++i;
        }
    }
    // the season's step is on the seasonal track, the others constant, with their leagues
    EXPECT_TRUE(At(40)->IsSpecial());
    EXPECT_FALSE(At(30)->IsSpecial());
    EXPECT_EQ(At(30)->League(), 2);
    // A step carries a league only if one starts exactly there. The l table has no entry for 40,
    // hence 0, though 40 trophies already lie in league 2.
    EXPECT_EQ(At(40)->League(), 0);
}

// An empty or single-step ladder has no gap between two steps to divide by. With one threshold the
// progress counts from zero, 20 / 50 = 0.4, and stops at 1, so 80 does not give 1.6. Standing on
// the last of two thresholds keeps the finished gap: (50 - 10) / (50 - 10) = 1.
TEST_F(TrophyRoadModelTest, DegenerateLaddersAnswerAFiniteProgress) {
    struct Case {
        const char* name;
        const char* rewards;
        int32_t trophies;
        float progress;
    } cases[] = {
        {"no rewards", R"({"r": {}})", 25, 0.0f},
        {"one threshold, below", R"({"r": {"50": "1001:1"}})", 20, 0.4f},
        {"one threshold, above", R"({"r": {"50": "1001:1"}})", 80, 1.0f},
        {"on the last threshold", R"({"r": {"10": "1001:1", "50": "1001:1"}})", 50, 1.0f},
    };
    // With season 1 left in, its step 40 would join these ladders, and none would be empty or have
    // a single step.
    SetSeasons(Json::parse(R"({"s": []})"));
    for (const auto& c : cases) {
        SetRewards(Json::parse(c.rewards));
        SetTrophies(c.trophies);
        Sync();
        EXPECT_FLOAT_EQ(Model::NextRewardProgress(), c.progress) << c.name;
        for (const auto& [threshold, reward] : Model::RoadRewards()) {
            EXPECT_GE(reward->Fill(), 0.0f) << c.name;
            EXPECT_LE(reward->Fill(), 1.0f) << c.name;
        }
    }
}

// The league is the one with the highest start not above the trophies: 99 is still 1, 100 is 2.
// Below the first start the first league answers, as 0 and 9 show. The name changes after three
// leagues, so 3 has the first name, 4 the second and 7 the third. GetLeague follows a new document
// without a Sync.
TEST_F(TrophyRoadModelTest, LeaguesAndTheirNames) {
    SetRewards(Json::parse(R"({"r": {}, "l": {"10": 1, "100": 2, "220": 5}})"));
    const std::pair<int32_t, int32_t> leagues[] = {{0, 1}, {9, 1}, {10, 1}, {99, 1}, {100, 2}, {220, 5}, {5000, 5}};
    for (const auto& [trophies, league] : leagues) EXPECT_EQ(Model::GetLeague(trophies), league) << trophies;
    const std::pair<int32_t, const char*> names[] = {{0, "league_1"}, {3, "league_1"}, {4, "league_2"}, {7, "league_3"}};
    for (const auto& [league, name] : names) EXPECT_EQ(Model::LeagueName(league), name);
    SetRewards(Json::parse(R"({"r": {}})"));
    EXPECT_EQ(Model::GetLeague(500), 0);
}

// Falling to 5 trophies empties the set, and climbing to 45 fills it again from the ladder, less
// the steps the slot has marked as claimed. No second Sync is needed, because the model follows
// the inventory change that SetTrophies makes and waits for.
TEST_F(TrophyRoadModelTest, TheUnobtainedSetFollowsTheTrophiesAndSkipsClaims) {
    Sync();
    EXPECT_EQ(Slot().SeasonId(), 1);  // a new player takes the current season
    SetTrophies(35);
    EXPECT_EQ(Model::ReachedIndex(), 1);
    EXPECT_EQ(std::vector<int32_t>(Slot().UnobtainedRewards().begin(), Slot().UnobtainedRewards().end()),
              (std::vector<int32_t>{10, 30}));
    ASSERT_TRUE(Model::ClaimReward(10));
    SetTrophies(5);
    EXPECT_TRUE(Slot().UnobtainedRewards().empty());
    SetTrophies(45);
    // 10 was claimed: it does not come back
    EXPECT_EQ(std::vector<int32_t>(Slot().UnobtainedRewards().begin(), Slot().UnobtainedRewards().end()),
              (std::vector<int32_t>{30, 40}));
    ASSERT_EQ(Model::ReachedUnclaimedRewards().size(), 2u);
    EXPECT_EQ(Model::ReachedUnclaimedRewards()[1]->Trophies(), 40);
}

// The number of pending commands is compared around the refusals as well as the return value,
// since a refused claim must leave nothing to send to the server.
TEST_F(TrophyRoadModelTest, AClaimGivesOnceAndOnlyWhenReached) {
    Sync();
    SetTrophies(25);
    std::vector<int32_t> claimed;
    Model::RewardClaimed().Add([&](int32_t t) { claimed.push_back(t); }).Detach();
    const size_t before = M().PendingCommands().size();
    EXPECT_FALSE(Model::ClaimReward(30));  // not reached
    EXPECT_FALSE(Model::ClaimReward(15));  // no reward there
    EXPECT_EQ(M().PendingCommands().size(), before);
    const int32_t coins = InventoryManager::Instance().GetCount(*ItemParams::Create(1001));
    auto item = Model::ClaimReward(10);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Id(), 1001);
    EXPECT_EQ(InventoryManager::Instance().GetCount(*ItemParams::Create(1001)), coins + 100);
    EXPECT_TRUE(At(10)->IsTaken());
    EXPECT_TRUE(Slot().IsRewardClaimed(10));
    EXPECT_EQ(claimed, std::vector<int32_t>{10});
    // one batch holding the obtain and the claim mark
    const auto& last = *M().PendingCommands().back().message;
    // The batch must be the newest pending command. Its inner commands sit under p.c, and the
    // claim mark is the one with id 14 and the threshold in p.r.
    ASSERT_EQ(last["id"], 63);
    bool marked = false;
    for (const auto& inner : last["p"]["c"]) marked = marked || (inner["id"] == 14 && inner["p"]["r"] == 10);
    EXPECT_TRUE(marked) << last.dump();
    const size_t afterClaim = M().PendingCommands().size();
    EXPECT_FALSE(Model::ClaimReward(10));  // taken
    EXPECT_EQ(M().PendingCommands().size(), afterClaim);
    EXPECT_EQ(claimed.size(), 1u);
}

// Where both tracks have a reward at 30, the seasonal one takes the place on the ladder. Both are
// item 2001, so it is IsSpecial that tells which track won. A mark on the constant track alone is
// enough to make the shared step taken.
TEST_F(TrophyRoadModelTest, AClaimOnEitherTrackMarksTheSharedThresholdTaken) {
    SetSeasons(Json::parse(R"({"s": [{"i": 1, "s": "2024-01-01T00:00:00", "r": {"30": "2001:5"}}]})"));
    Slot().MarkRewardClaimed(1, 30, false);  // claimed on the constant track
    Slot().SetSeasonId(1);
    Sync();
    ASSERT_TRUE(At(30)->IsSpecial());
    EXPECT_EQ(At(30)->Item()->Id(), 2001);
    EXPECT_TRUE(At(30)->IsTaken());
}

// The marks say both rewards were claimed while the inventory holds neither, and the
// synchronisation repairs that. The marks therefore have to be in the slot before Sync runs.
TEST_F(TrophyRoadModelTest, LostSingleItemsAreGivenBackInsideABatch) {
    SetRewards(Json::parse(R"({"r": {"10": "10002:1", "30": "1001:5"}})"));
    Slot().MarkRewardClaimed(1, 10, false);
    Slot().MarkRewardClaimed(1, 30, false);
    Sync();
    EXPECT_TRUE(InventoryManager::Instance().IsOwned(*ItemParams::Create(10002)));
    EXPECT_EQ(InventoryManager::Instance().GetCount(*ItemParams::Create(1001)), 0);  // not single: not restored
    bool inBatch = false;
    for (const auto& entry : M().PendingCommands()) {
        const auto& m = *entry.message;
        if (m["id"] == 63 && m.dump().find("10002") != std::string::npos) inBatch = true;
    }
    EXPECT_TRUE(inBatch);
    // a second synchronisation subscribes once: one trophy change, one Changed
    Sync();
    int changed = 0;
    Model::Changed().Add([&] { ++changed; }).Detach();
    SetTrophies(12);
    EXPECT_EQ(changed, 1);
}

// Text that breaks off and the valid JSON value null both give no stored season, the first with a
// logged line. Init runs while the broken text is still in place and must end up with both seasons
// of the document.
TEST_F(TrophyRoadModelTest, AnUnreadableStoredSeasonCountsAsNone) {
    Engine::PlayerPrefs::Current().SetString(Model::kStoredSeasonKey, "{\"i\": 1, \"s\": ");
    EXPECT_FALSE(Model::StoredSeason());
    EXPECT_TRUE(tw.HasLineContaining("[TrophyRoad] the stored season cannot be read"));
    Model::Init();
    EXPECT_EQ(Model::Seasons()->seasons->size(), 2u);
    Engine::PlayerPrefs::Current().SetString(Model::kStoredSeasonKey, "null");
    EXPECT_FALSE(Model::StoredSeason());
}

// The change of season has two halves. The watch raises SeasonEnded and queues the first window;
// only closing that window moves the slot to season 2, caps the cat's trophies, gives the
// unclaimed rewards and queues the second window. Claiming 10 beforehand is what keeps it out of
// the list given at the end.
TEST_F(TrophyRoadModelTest, ANewSeasonEndsOnceAndMovesTheProgressOn) {
    // cats with trophies, a reached seasonal and constant reward left unclaimed
    auto& inventory = InventoryManager::Instance();
    inventory.Obtain(ItemParams::Create(10002), nullptr, ItemObtainSource::Dev);
    auto catTrophies = ItemParams::Create(7003, 80);
    catTrophies->SetOwner(10002);
    inventory.Obtain(catTrophies, nullptr, ItemObtainSource::Dev);
    Sync();
    SetTrophies(80);
    ASSERT_EQ(Model::ReachedIndex(), 3);
    ASSERT_TRUE(Model::ClaimReward(10));
    std::vector<int32_t> ended;
    Model::SeasonEnded().Add([&](int32_t id) { ended.push_back(id); }).Detach();
    Model::StartSeasonWatch();
    tw.Step(70);
    EXPECT_TRUE(queue.empty());  // still season 1

    now = 1'738'000'000;  // January 2025: season 2 has begun
    // Moving the clock does nothing by itself; the watch notices it only while the world is
    // stepped.
    tw.Step(70);
    ASSERT_EQ(ended, std::vector<int32_t>{1});
    ASSERT_EQ(queue.size(), 1u);
    Model::OpenTrophyRoad();  // pressed again while the flow waits
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(roadShown, 0);
    // nothing moves before the window closes
    EXPECT_EQ(Slot().SeasonId(), 1);
    EXPECT_FALSE(At(40)->IsTaken());

    EXPECT_TRUE(queue[0].before());
    queue[0].action();
    ASSERT_EQ(endSeason.size(), 1u);
    EXPECT_EQ(endSeason[0].NextSeasonStartTrophies, 50);  // the cat keeps the cap
    // The window is a recorder here, so the test has to report its closing, and this call is what
    // sets off the second half.
    endSeason[0].OnClosed();

    EXPECT_EQ(Slot().SeasonId(), 2);
    EXPECT_FALSE(Model::IsSeasonFlowPending());
    EXPECT_EQ(inventory.GetCount(*catTrophies), 50);
    EXPECT_TRUE(Slot().IsRewardClaimed(10));  // constant claims stay
    // the new ladder has season 2's track and no season 1 step
    EXPECT_EQ(Model::RoadRewards().count(40), 0u);
    EXPECT_TRUE(At(20)->IsSpecial());
    // The recorder never removes an entry, so the first step is still at index 0 and the rewards
    // window is the second one.
    ASSERT_EQ(queue.size(), 2u);
    queue[1].action();
    ASSERT_EQ(seasonRewards.size(), 1u);
    std::vector<int32_t> given;
    for (const auto& r : seasonRewards[0].Rewards) given.push_back(r->Trophies());
    EXPECT_EQ(given, (std::vector<int32_t>{30, 40, 60}));
    // the season on the device is the new one
    ASSERT_TRUE(Model::StoredSeason());
    EXPECT_EQ(Model::StoredSeason()->Id, 2);
    Model::OpenTrophyRoad();
    EXPECT_EQ(roadShown, 1);
}

// The recorded conditions look at the tutorial and the window anew at each call, so flipping a
// local changes their answer. The fixture's lobby is on top throughout, which leaves the tutorial
// to decide whether the step may start.
TEST_F(TrophyRoadModelTest, TheEndOfSeasonWindowWaitsForTheLobbyAndTheTutorial) {
    Sync();
    bool tutorial = true;
    Model::GetLinks().hasRunningTutorial = [&] { return tutorial; };
    Model::EndSeason(1);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_FALSE(queue[0].before());
    tutorial = false;
    EXPECT_TRUE(queue[0].before());
    bool shown = true;
    Model::GetLinks().isEndSeasonShown = [&] { return shown; };
    EXPECT_FALSE(queue[0].after());
    shown = false;
    EXPECT_TRUE(queue[0].after());
}

}  // namespace
