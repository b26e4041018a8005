/*
 * Checks the game conditions that look at trophy road rewards. The fixture lays out a road of two
 * rewards, and the tests move the trophy count, claim a reward or raise the road's change event,
 * then ask conditions made by the factory.
 */
#include "../progression/trophyroad/TrophyRoadFixture.h"
#include "tutorial/GameConditionFactory.h"

namespace {

using Quillory::GameConditionType;

class TrophyRoadConditionsTest : public TrophyRoadFixture {
protected:
    void SetUp() override {
        TrophyRoadFixture::SetUp();
        // A cat (Archer) at 10 trophies, the game-modes unlock item at 30.
        SetRewards(Engine::Json::parse(R"({"r": {"10": "9002:1", "30": "1009:1"}, "l": {"0": 1}})"));
        SetSeasons(Engine::Json::parse(R"({"s": []})"));
    }
    // Makes a new condition for each question, so the answer reflects the road at that moment and
    // needs no watching.
    bool Holds(GameConditionType type) { return Quillory::GameConditionFactory::Create({type, 0})->IsFulfilled(); }
};

}  // namespace

// Every clause must hold for one and the same reached, unclaimed reward.
TEST_F(TrophyRoadConditionsTest, TheThreeRoadConditionsLookForOneRewardThatPassesEveryClause) {
    struct Case {
        int32_t trophies;
        bool any, cat, modes;
    };
    // 5 trophies reach nothing, 15 reach only the cat at 10, and 35 reach both rewards.
    const Case cases[] = {{5, false, false, false}, {15, true, true, false}, {35, true, true, true}};
    Model::OnProgressSynchronized();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trophies);
        SetTrophies(c.trophies);
        EXPECT_EQ(Holds(GameConditionType::HasTrophyRoadRewards), c.any);
        EXPECT_EQ(Holds(GameConditionType::HasTrophyRoadCatRewards), c.cat);
        EXPECT_EQ(Holds(GameConditionType::HasTrophyRoadModesReward), c.modes);
    }
    // Trophies are still 35. The cat is reached but claimed and the modes item is unclaimed but no
    // cat, so no single reward passes all the cat clauses.
    ASSERT_TRUE(Model::ClaimReward(10));
    EXPECT_FALSE(Holds(GameConditionType::HasTrophyRoadCatRewards)) << "the claimed cat no longer counts";
    EXPECT_TRUE(Holds(GameConditionType::HasTrophyRoadModesReward));
}

TEST_F(TrophyRoadConditionsTest, ARoadChangeRechecksAWatchingCondition) {
    Model::OnProgressSynchronized();
    // The cat is already reached, so a recheck finds the condition true.
    SetTrophies(15);
    auto condition = Quillory::GameConditionFactory::Create({GameConditionType::HasTrophyRoadCatRewards, 0});
    int fulfilled = 0;
    // Added before watching starts, so no notice is missed.
    condition->Fulfilled().Add([&] { ++fulfilled; }).Detach();
    condition->StartWatching();
    Model::Changed().Raise();
    EXPECT_EQ(fulfilled, 1);
    condition->StopWatching();
    Model::Changed().Raise();
    EXPECT_EQ(fulfilled, 1);
}
