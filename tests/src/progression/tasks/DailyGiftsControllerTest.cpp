/*
 * Checks the chain of daily gifts, the daily rotation of gift sets and the bonus gifts bought with
 * tokens. Each test starts the controller from JSON settings, moves a fake server clock and steps
 * the world so that the controller's watches see the new time. Results are read from the gift
 * states, the inventory and the stored record, which holds the day and index of the current set.
 * That stored day decides whether a new day moves the rotation on, so it matters as much as the
 * index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TasksFixture.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progression/tasks/DailyGiftsController.h"

using namespace Quillory;
using Engine::Json;

namespace {

constexpr int64_t kJune10 = 1'718'000'000;        // 2024-06-10 06:13 UTC, day 162
constexpr int64_t kJune11 = 1'718'064'000;        // the next UTC midnight
constexpr int64_t kDec31Noon = 1'735'646'400;     // 2024-12-31 12:00 UTC, day 366

class DailyGiftsControllerTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        DailyGiftsController::GetLinks().serverNow = [this] { return now; };
        gifts = std::make_unique<DailyGiftsController>();
        gifts->DailyGiftAvailable.Add([this](int32_t i) { available.push_back(i); }).Detach();
        gifts->DailyGiftsChanged.Add([this](const std::vector<DailyGiftSetting>& set) { shownSizes.push_back(set.size()); }).Detach();
    }
    void TearDown() override { gifts.reset(); }

    void Start(const char* daily, const char* bonus = R"({"rs": []})") {
        gifts->Init(Json::parse(daily).get<DailyGiftsConfig>(), Json::parse(bonus).get<BonusGiftsConfig>());
    }
    // The controller reads its time from the now field, so the steps run the watches without
    // moving the clock. That lets a test stop exactly one second before a limit.
    void Advance(int64_t seconds) {
        now += seconds;
        tw.Step(70);  // the one-second watches take their turn
    }
    int32_t Count(int32_t id) { return InventoryManager::Instance().GetCount(*ItemParams::Create(id)); }
    std::vector<DailyGiftState> States(int32_t n) {
        std::vector<DailyGiftState> out;
        for (int32_t i = 0; i < n; ++i) out.push_back(gifts->GiftState(i));
        return out;
    }

    int64_t now = kJune10;
    std::unique_ptr<DailyGiftsController> gifts;
    std::vector<int32_t> available;
    std::vector<size_t> shownSizes;
};

using S = DailyGiftState;
// The sets have three gifts and two, so the size of the current set tells which one is in use.
// Gifts in a chain open 3600 seconds apart.
constexpr const char* kTwoSets = R"({"to": 3600, "rs": [
    [{"g": ["1001:10"]}, {"g": ["1001:20", "7001:2"]}, {"g": ["2001:1"]}],
    [{"g": ["1001:30"]}, {"g": ["1001:40"]}]]})";

TEST_F(DailyGiftsControllerTest, TheChainUnlocksGiftByGiftAfterTheDelay) {
    Start(kTwoSets);
    EXPECT_EQ(System().Record()._lastDayGenerateDailyGifts, 162);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 0);
    EXPECT_EQ(States(3), (std::vector<S>{S::Available, S::NotAvailable, S::NotAvailable}));
    EXPECT_FALSE(gifts->GiveDailyGift(1));  // not its turn
    auto given = gifts->GiveDailyGift(0);
    ASSERT_TRUE(given);
    EXPECT_EQ(Count(1001), 10);
    EXPECT_EQ(States(3), (std::vector<S>{S::Taken, S::NotAvailable, S::NotAvailable}));
    EXPECT_EQ(gifts->SecondsUntilNextGift(), 3600);
    Advance(3599);
    // Gift 0 was open from the start and raised no event, so the list is still empty here. The
    // first index reported is 1, exactly 3600 seconds after gift 0 was taken.
    EXPECT_TRUE(available.empty());
    Advance(1);
    EXPECT_EQ(available, std::vector<int32_t>{1});
    EXPECT_EQ(gifts->GiftState(1), S::Available);
    ASSERT_TRUE(gifts->GiveDailyGift(1));
    EXPECT_EQ(Count(7001), 2);
    // the gift went out in its own batch
    EXPECT_NE(std::find(SentIds().begin(), SentIds().end(), 40), SentIds().end());
}

TEST_F(DailyGiftsControllerTest, TheLastGiftTurnsToTheNextSetAtTheNextDayStart) {
    Start(kTwoSets);
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(gifts->GiveDailyGift(i)) << i;
        if (i < 2) Advance(3600);
    }
    // the next set is shown at once, stored for tomorrow, and opens at the next UTC midnight
    EXPECT_EQ(gifts->CurrentSet().size(), 2u);
    // The two waits add 7200 seconds, so the clock is still on day 162. The record already holds
    // day 163 because the set is meant for tomorrow.
    EXPECT_EQ(System().Record()._lastDayGenerateDailyGifts, 163);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 1);
    EXPECT_EQ(System().Record()._lastTimeOpenedDailyGifts, kJune11);
    EXPECT_EQ(gifts->GiftState(0), S::NotAvailable);
    // Ten seconds past midnight is far less than the 3600-second delay: the first gift of the new
    // set waits for the day start alone. Today now equals the stored day 163, so the index stays
    // 1.
    now = kJune11 + 10;
    tw.Step(70);
    EXPECT_EQ(gifts->GiftState(0), S::Available);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 1);  // tomorrow's set is not advanced again
    now += 86400;
    tw.Step(70);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 0);  // the day after: wraps to the first
}

TEST_F(DailyGiftsControllerTest, ADayChangeKeepsTheChainsPosition) {
    Start(kTwoSets);
    ASSERT_TRUE(gifts->GiveDailyGift(0));
    // More than 3600 seconds have passed since gift 0 was taken. The set changes from index 0 to 1
    // but the chain still stands at gift 1, which is therefore open in the new set.
    now = kJune11 + 100;
    tw.Step(70);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 1);
    EXPECT_EQ(gifts->GiftState(1), S::Available);
}

TEST_F(DailyGiftsControllerTest, AShorterSetRestartsTheChainAtItsFirstGift) {
    Start(kTwoSets);
    ASSERT_TRUE(gifts->GiveDailyGift(0));
    Advance(3600);
    ASSERT_TRUE(gifts->GiveDailyGift(1));
    Advance(3600);
    now = kJune11 + 100;  // the two-gift set comes while gift 2 is next
    tw.Step(70);
    ASSERT_EQ(gifts->CurrentSet().size(), 2u);
    // The chain stood at index 2, and the new set has only indexes 0 and 1, so it goes back to 0.
    EXPECT_EQ(gifts->GiftState(0), S::Available);
}

TEST_F(DailyGiftsControllerTest, AOneGiftSetWaitsForTheNextDay) {
    Start(R"({"to": 60, "rs": [[{"g": ["1001:5"]}]]})");
    ASSERT_TRUE(gifts->GiveDailyGift(0));
    EXPECT_FALSE(gifts->GiveDailyGift(0));
    EXPECT_EQ(Count(1001), 5);
    // Exactly midnight, so the opening time itself counts as open. The 60-second delay plays no
    // part, since the set has no second gift.
    now = kJune11;
    tw.Step(70);
    EXPECT_TRUE(gifts->GiveDailyGift(0));
}

TEST_F(DailyGiftsControllerTest, TheRotationGoesOnAcrossTheYearEnd) {
    now = kDec31Noon;
    Start(kTwoSets);
    EXPECT_EQ(System().Record()._lastDayGenerateDailyGifts, 366);
    now += 86400;  // 1 January, day 1
    tw.Step(70);
    EXPECT_EQ(System().Record()._lastDayGenerateDailyGifts, 1);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 1);
    // A plain comparison of day numbers fails at the turn of the year. Stored 365 with today 1
    // counts as an earlier day, while stored 1 with today 366 is tomorrow and must not advance the
    // set.
    EXPECT_TRUE(DailyGiftsController::IsDayBefore(365, 1));
    EXPECT_FALSE(DailyGiftsController::IsDayBefore(1, 366));  // tomorrow's set, stored on 31 December
    EXPECT_TRUE(DailyGiftsController::IsDayBefore(-1, 200));
}

// A set finished on 31 December is stored for 1 January as day 1, so that day does not advance it again.
TEST_F(DailyGiftsControllerTest, ASetFinishedOnTheLastDayIsStoredForTheFirstDay) {
    now = kDec31Noon;
    Start(kTwoSets);
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(gifts->GiveDailyGift(i)) << i;
        if (i < 2) Advance(3600);
    }
    // Tomorrow is stored as 1 and not as 367, so on 1 January the stored day equals today and the
    // index stays 1. On 2 January it moves on and wraps to 0.
    EXPECT_EQ(System().Record()._lastDayGenerateDailyGifts, 1);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 1);
    now = kDec31Noon + 86400;
    tw.Step(70);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 1);
    EXPECT_EQ(gifts->GiftState(0), S::Available);
    now += 86400;
    tw.Step(70);
    EXPECT_EQ(System().Record()._lastDayGenerateDailyGifts, 2);
    EXPECT_EQ(System().Record()._lastIndexGenerateDailyGifts, 0);
}

TEST_F(DailyGiftsControllerTest, BonusGiftsAreTradedForQuestTokensAndWrap) {
    Start(kTwoSets, R"({"rs": [{"g": ["1001:50"], "t": 5}, {"g": ["2001:3"], "t": 2}]})");
    EXPECT_EQ(gifts->BonusGiftCost(), 5);
    EXPECT_FALSE(gifts->TakeBonusGift());  // no tokens
    // Seven tokens pay for both trades: 7 - 5 leaves 2, which is exactly the cost of the second
    // gift.
    InventoryManager::Instance().Obtain(ItemParams::Create(7001, 7), nullptr, ItemObtainSource::Dev);
    tw.Step(3);
    ASSERT_TRUE(gifts->TakeBonusGift());
    EXPECT_EQ(Count(7001), 2);
    EXPECT_EQ(Count(1001), 50);
    EXPECT_EQ(gifts->BonusGiftCost(), 2);
    ASSERT_TRUE(gifts->TakeBonusGift());
    EXPECT_EQ(gifts->BonusGiftCost(), 5);  // wrapped to the first
    EXPECT_EQ(System().Record()._lastIndexGenerateBonusGifts, 0);
}

TEST_F(DailyGiftsControllerTest, ARefusedTradeNeitherAdvancesNorGives) {
    InventoryManager::Instance().Obtain(ItemParams::Create(10002), nullptr, ItemObtainSource::Dev);  // a cat, held once
    InventoryManager::Instance().Obtain(ItemParams::Create(7001, 9), nullptr, ItemObtainSource::Dev);
    tw.Step(3);
    Start(kTwoSets, R"({"rs": [{"g": ["10002:1"], "t": 5}, {"g": ["2001:3"], "t": 2}]})");
    // Nine tokens cover the cost of 5, so the check passes, yet the trade is refused because the
    // cat is already held. The tokens must stay at 9 and the same gift must stay on offer.
    ASSERT_TRUE(gifts->CanTakeBonusGift());
    EXPECT_FALSE(gifts->TakeBonusGift());
    EXPECT_EQ(Count(7001), 9);
    EXPECT_EQ(gifts->BonusGiftCost(), 5);
}

}  // namespace
