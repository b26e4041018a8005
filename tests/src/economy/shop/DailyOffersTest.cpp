#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../progress/InventoryFixture.h"
#include "economy/shop/InAppController.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "platform/engine/Resources.h"
#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/ConfigSystem.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"

using namespace Quillory;
using Engine::Json;

namespace {

// The shipped shop documents with a daily document of the test's own, an unlocked player, a fake
// server clock and an awakened lobby.
class DailyOffers : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        auto& links = ShopOffersManager::GetLinks();
        links.progressSynchronized = [] { return true; };
        links.serverNow = [this] { return now; };
        tw.world().CreateGameObject("InApp")->AddComponent<InAppController>();
        Match::PlayerStatistics::UseProgress();
        Match::PlayerStatistics::Init();
    }
    void Deliver(const Json& daily) {
        const Json payload{{"ShopDailyOffers_v_1", {{"val", daily.dump()}, {"hash", "d" + std::to_string(++hashes)}}}};
        ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    static Json Document(int32_t slots, int32_t selections) {
        return Json{{"cardsSlots", slots},
                    {"cardsSelectionsCount", selections},
                    {"cardPrice", "1001:20"},
                    {"cardsDrop", {{"one", {{"minCount", 1}, {"maxCount", 2}, {"chance", 1}}}}},
                    {"cardsBonuses", {{"1", 0}}},
                    {"dailyOffers", {{"coins", {{"chance", 1}}}, {"gems", {{"chance", 1}}}, {"NONE", {{"chance", 0}}}}},
                    {"dailyGifts", {{"gift_gems", {{"chance", 1}}}}},
                    {"firstGifts", {{"1", "first_gift"}}},
                    {"offers",
                     {{"coins", {{"products", {"coins_100:1"}}, {"price", "2001:5"}}},
                      {"gems", {{"products", {"gems_10:1"}}, {"price", "1001:50"}}},
                      {"gift_gems", {{"products", {"gems_10:1"}}}},
                      {"first_gift", {{"products", {"gems_50:1"}}}}}}};
    }
    void Unlock(const std::vector<int32_t>& cats) {
        for (int32_t id : cats) Give(id, 1);
        Match::PlayerStatistics::Set(Match::PlayerStatistics::RankedBattles, 3);
    }
    void Give(int32_t id, int32_t count) { Inv().Obtain(Ref(id, count), nullptr, ItemObtainSource::Shop); }
    void StartShop() {
        InAppController::Instance()->Init();
        ShopOffersManager::Init();
        ShopOffersManager::NotifyLobbyAwakened();
        ASSERT_TRUE(tw.StepUntil([] { return ShopOffersManager::ControllersStarted(); }, 10));
    }
    ShopDailyOffersController& Daily() { return *ShopOffersManager::Daily(); }
    std::vector<std::string> Ids(const ShopDailyOffersController::Records& records) {
        std::vector<std::string> ids;
        for (const auto& r : records) ids.push_back(r && r->offer ? r->offer->Id() : "");
        return ids;
    }

    // 12:00 UTC; the shipped common update time is 11:00.
    Engine::DateTime now = Engine::DateTime::ParseExact("03.06.2026 12:00", "dd.MM.yyyy HH:mm", Engine::DateTimeKind::Utc).value();
    int hashes = 0;
};

}  // namespace

TEST_F(DailyOffers, TheFirstCheckMakesTheGiftOffersAndCardsInOneBatch) {
    Deliver(Document(5, 4));
    Unlock({5002, 9002, 10002, 29002});
    StartShop();
    tw.Step(70);  // the daily check runs once a second
    ASSERT_TRUE(Daily().IsLoaded());
    ASSERT_TRUE(Daily().IsUnlocked());
    // The first gift until one is taken; two daily offers; four cards, at most five places less two.
    ASSERT_EQ(Ids(Daily().Gifts()), std::vector<std::string>{"first_gift"});
    EXPECT_EQ(Daily().Gifts()[0]->offer->Tag(), ShopDailyOffersController::kGiftTag);
    ASSERT_EQ(Daily().DailyOffers().size(), 2u);
    ASSERT_EQ(Daily().Cards().size(), 4u);
    EXPECT_EQ(Daily().All().size(), 1u + 2u + 3u);
    for (const auto& card : Daily().Cards()) {
        const auto item = card->offer->ProductsList().front()->Item();
        EXPECT_EQ(item->Id(), 2004);
        EXPECT_EQ(item->Count(), 1);  // one selection each, 1 card (the maximum is never drawn)
        EXPECT_EQ(card->offer->Price()->Count(), 20);  // priced per card
        EXPECT_EQ(card->offer->Id().rfind("daily_", 0), 0u);
    }
    // The update moment is today's 11:00; nothing more happens until tomorrow's.
    EXPECT_EQ(ShopDailyOffersController::NextUpdateTime()->ToString("dd.MM.yyyy HH:mm"), "03.06.2026 11:00");
    const auto* slot = ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    EXPECT_EQ(slot->GetSlotOffers(ShopDailyOffersController::kCardsKey).size(), 4u);
    const auto before = Ids(Daily().All());
    now = now.AddDays(22.0 / 24.0);  // 10:00 the next day
    tw.Step(70);
    EXPECT_EQ(Ids(Daily().All()), before);
    now = now.AddDays(1.5 / 24.0);
    tw.Step(70);
    EXPECT_EQ(ShopDailyOffersController::NextUpdateTime()->ToString("dd.MM.yyyy HH:mm"), "04.06.2026 11:00");
}

TEST_F(DailyOffers, BeforeTheUpdateTimeTheMomentIsYesterdays) {
    now = Engine::DateTime::ParseExact("03.06.2026 09:00", "dd.MM.yyyy HH:mm", Engine::DateTimeKind::Utc).value();
    Deliver(Document(5, 4));
    Unlock({5002, 9002});
    StartShop();
    tw.Step(70);  // the daily check runs once a second
    EXPECT_EQ(ShopDailyOffersController::NextUpdateTime()->ToString("dd.MM.yyyy HH:mm"), "02.06.2026 11:00");
}

TEST_F(DailyOffers, SelectionsCycleOverThePlacesAndCardsStopAtTheMaximum) {
    // Four characters, two places, four selections: 0 and 1 go to the two places, 2 and 3 cycle
    // from the second place, so each place gets two cards.
    Deliver(Document(2, 4));
    Unlock({5002, 9002, 10002, 29002});
    StartShop();
    tw.Step(70);  // the daily check runs once a second
    ASSERT_EQ(Daily().Cards().size(), 2u);
    for (const auto& card : Daily().Cards()) EXPECT_EQ(card->offer->ProductsList().front()->Item()->Count(), 2);
    EXPECT_TRUE(Daily().All().size() <= 5u);
    EXPECT_TRUE(tw.HasLineContaining("Daily offers count < 6!"));
}

TEST_F(DailyOffers, OneCharacterGetsOneOfferAndABoughtGiftEndsTheFirstGiftRule) {
    Deliver(Document(5, 4));
    Unlock({5002});
    StartShop();
    tw.Step(70);  // the daily check runs once a second
    EXPECT_EQ(Daily().DailyOffers().size(), 1u);
    const auto gift = Daily().Gifts().at(0)->offer;
    int updates = 0;
    ShopDailyOffersController::OffersUpdated().Add([&] { ++updates; }).Detach();
    ShopOffersManager::BuyOffer(gift, nullptr);
    tw.Step(2);
    EXPECT_TRUE(Daily().Gifts()[0]->done);
    EXPECT_GE(updates, 1);
    EXPECT_EQ(Daily().GenerateGifts().at(0)->offer->Id(), "gift_gems");  // drawn now
}

TEST_F(DailyOffers, LockedPlayersGetNoGiftUntilTheUnlockAndTheListsComeBackAfterARestart) {
    Deliver(Document(5, 4));
    Give(9002, 1);
    StartShop();
    tw.Step(70);  // the daily check runs once a second
    EXPECT_FALSE(Daily().IsUnlocked());  // neither 5002 nor three ranked battles
    EXPECT_TRUE(Daily().Gifts().empty());
    Unlock({5002});
    tw.Step(3);
    EXPECT_EQ(Ids(Daily().Gifts()), std::vector<std::string>{"first_gift"});  // offered at once
    Daily().Regenerate();
    const auto before = Ids(Daily().All());
    Daily().Load();  // as after a restart, from the slot
    EXPECT_EQ(Ids(Daily().All()), before);
}

TEST_F(DailyOffers, EveryMadeOfferIsReportedAndARestartReportsOnlyTheRebuiltOnes) {
    Deliver(Document(5, 4));
    Unlock({5002, 9002, 10002, 29002});
    StartShop();
    const auto reported = [this] {
        const auto ids = AnalyticsIds();
        return std::count(ids.begin(), ids.end(), Analytics::AnalyticsEvents::kOffersCreated);
    };
    const auto before = reported();
    tw.Step(70);  // the daily check runs once a second
    ASSERT_TRUE(Daily().IsLoaded());
    // The first gift, two daily offers and four cards.
    EXPECT_EQ(reported() - before, 1 + 2 + 4);
    // After a restart the unbought daily offers follow the definitions again; gifts and cards
    // come back as they were saved.
    const auto regenerated = reported();
    Daily().Load();
    EXPECT_EQ(reported() - regenerated, 2);
}
