#include <gtest/gtest.h>

#include <algorithm>

#include "progress/analytics/AnalyticsEvents.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../../progress/InventoryFixture.h"
#include "economy/shop/FastOffersController.h"
#include "economy/shop/InAppBlocker.h"
#include "platform/ui/Label.h"
#include "economy/shop/InAppController.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/OfferFactory.h"
#include "economy/shop/OfferSlotsRotationController.h"
#include "economy/shop/ResourcesOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/StorePurchase.h"
#include "net/config/ConfigSystem.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "signin/AuthSceneController.h"

using namespace Quillory;

namespace {

// The shipped shop documents, the store stand-in, a fake server clock and an awakened lobby.
class ShopFlow : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        auto& links = ShopOffersManager::GetLinks();
        links.progressSynchronized = [] { return true; };
        // The lambda reads the field at each call instead of keeping a copy, so a test can move
        // the clock after the shop has started.
        links.serverNow = [this] { return now; };
        tw.world().CreateGameObject("InApp")->AddComponent<InAppController>();
    }
    Services::StorePurchase& Store() { return Services::StorePurchase::Current(); }
    // A failed ASSERT inside this helper returns only from the helper. The test is marked as
    // failed, but its body carries on with a shop that has not started.
    void StartShop() {
        InAppController::Instance()->Init();
        ShopOffersManager::Init();
        ShopOffersManager::NotifyLobbyAwakened();
        ASSERT_TRUE(tw.StepUntil([] { return ShopOffersManager::ControllersStarted(); }, 10));
    }
    // Finds an offer by its id and gives null when there is none. The shop must have been started
    // first, because the resources controller and each record's offer are dereferenced unchecked.
    std::shared_ptr<ShopOffer> Resource(const std::string& name) {
        for (const auto& r : ShopOffersManager::Resources()->Offers()) {
            if (r->offer->Id() == name) return r->offer;
        }
        return nullptr;
    }
    // Goes through the inventory's own Obtain, so whatever reacts to new items reacts here too;
    // the watch test depends on that.
    void Give(int32_t id, int32_t count) { Inv().Obtain(Ref(id, count), nullptr, ItemObtainSource::Shop); }

    // An hour past the shipped 11:00 update time, so the date 03.06.2026 already counts as the
    // current shop day.
    Engine::DateTime now = Engine::DateTime::ParseExact("03.06.2026 12:00", "dd.MM.yyyy HH:mm", Engine::DateTimeKind::Utc).value();
};

}  // namespace

TEST_F(ShopFlow, CatalogueFiltersAndTiers) {
    // With true the catalogue starts empty and takes its products from SetProducts. With false it
    // is filled with test entries from the start, yet does not count as loaded.
    InAppProductCatalog catalog(true);
    EXPECT_TRUE(catalog.AllProducts().empty());
    auto product = [](const char* id, const char* price) {
        return Services::StoreProduct{id, "", "", price, "", "", ""};
    };
    // Of these four entries two remain: the repeated gemspack_2 is kept once, and "mystery" is
    // dropped because it is not a known id.
    catalog.SetProducts({product("gemspack_2", "59"), product("gemspack_2", "59"), product("offer_13", "779"),
                         product("mystery", "1")});
    EXPECT_TRUE(catalog.IsLoaded());
    EXPECT_EQ(catalog.GemsPacks().size(), 1u);
    EXPECT_EQ(catalog.Offers().size(), 1u);
    EXPECT_EQ(catalog.FindProduct("mystery"), nullptr);
    EXPECT_EQ(InAppProductCatalog::ProductTier("gemspack_20"), 20);
    EXPECT_EQ(InAppProductCatalog::ProductTier("offer_13"), 13);
    // The tier is not simply parsed from the text: offer_7 is formed like offer_13, but it is not
    // a catalogue id and so gives -1.
    EXPECT_EQ(InAppProductCatalog::ProductTier("offer_7"), -1);
    EXPECT_EQ(catalog.AllIds().size(), 26u);
    EXPECT_EQ(InAppProductCatalog(false).AllProducts().size(), 26u);  // test entries
    EXPECT_FALSE(InAppProductCatalog(false).IsLoaded());
}

TEST_F(ShopFlow, InAppControllerStartsOnceAndReportsFailure) {
    int successes = 0;
    InAppController::S().OnInitSuccessUI.Add([&](const auto& products) {
        ++successes;
        EXPECT_EQ(products.size(), 26u);
    }).Detach();
    InAppController::Instance()->Init();
    // This second call comes before the first has reported its result, and the later one comes
    // after success. Neither may raise the success event again.
    InAppController::Instance()->Init();
    tw.Step();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(InAppController::Instance()->IsInitialized());
    EXPECT_TRUE(InAppProductCatalog::Instance().IsLoaded());
    InAppController::Instance()->Init();
    tw.Step();
    EXPECT_EQ(successes, 1);
}

TEST_F(ShopFlow, LaunchFailureLeavesTheShopStopped) {
    // Has to be set before Init, since it is the launch started there that must fail.
    Store().failLaunch = true;
    int failures = 0;
    InAppController::S().OnInitFailedUI.Add([&] { ++failures; }).Detach();
    InAppController::Instance()->Init();
    ShopOffersManager::Init();
    tw.Step(5);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(InAppController::Instance()->IsInitialized());
    EXPECT_FALSE(ShopOffersManager::ControllersStarted());
}

TEST_F(ShopFlow, MoneyOfferIsBoughtThroughTheStore) {
    StartShop();
    auto gems = Resource("gems_pack_small");
    ASSERT_TRUE(gems);
    ASSERT_TRUE(gems->Price());
    EXPECT_EQ(gems->Price()->ToSaveString(), "8001:119");  // the store's price of gemspack_2
    std::vector<std::string> bought;
    InAppController::S().OnPurchaseSuccesfullUI.Add([&](const std::string& id, const auto&) { bought.push_back(id); }).Detach();
    int callbacks = 0;
    ShopOffersManager::BuyOffer(gems, [&] { ++callbacks; });
    // For a money price BuyOffer only remembers the offer and asks the store. Gems and callback
    // follow during the step below.
    EXPECT_EQ(ShopOffersManager::PendingOffer(), gems);
    // If this call were accepted, its callback would add 100, so the final count of 1 shows that
    // only the first buy went through.
    ShopOffersManager::BuyOffer(gems, [&] { callbacks += 100; });  // refused while pending
    tw.Step(2);
    EXPECT_EQ(Store().buys, std::vector<std::string>{"gemspack_2"});
    EXPECT_EQ(bought, std::vector<std::string>{"gemspack_2"});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Count(kGems), 50);
    EXPECT_EQ(ShopOffersManager::PendingOffer(), nullptr);
    EXPECT_TRUE(tw.HasLineContaining("A store purchase is pending"));

    // A refusal gives nothing and forgets the pending offer.
    Store().refusePurchases = true;
    int failed = 0;
    InAppController::S().OnPurchaseFailedUI.Add([&] { ++failed; }).Detach();
    // The callback may be null. The failure event is then the only sign of the refusal that this
    // test listens for.
    ShopOffersManager::BuyOffer(gems, nullptr);
    tw.Step(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count(kGems), 50);
    EXPECT_EQ(ShopOffersManager::PendingOffer(), nullptr);

    // A delivery the client never asked for gives nothing.
    InAppController::Instance()->OnPurchaseSucceeded("gemspack_100", R"(["2001:5000"])");
    InAppController::Instance()->OnPurchaseSucceeded("mystery", R"(["2001:5000"])");
    EXPECT_EQ(Count(kGems), 50);
}

TEST_F(ShopFlow, PendingPurchaseIsDeliveredAfterSignInWithItsItems) {
    StartShop();
    // The store now keeps the purchase open instead of completing it, as if the session ended
    // between payment and delivery.
    Store().leavePending = true;
    auto gems = Resource("gems_pack_small");
    ShopOffersManager::BuyOffer(gems, nullptr);
    tw.Step(2);
    EXPECT_EQ(Count(kGems), 0);
    ASSERT_EQ(Store().pending.size(), 1u);
    // The bought items are kept in the preferences so that a later session can still give them.
    // After delivery the entry becomes the empty object "{}", not an empty string.
    EXPECT_NE(Engine::PlayerPrefs::Current().GetString(InAppController::kPendingItemsKey), "");

    // The next session: sign-in synchronises the progress, the store completes the purchase.
    AuthSceneController::ProgressSynchronized().Raise();
    // Raising the event only sets the completion going; the gems arrive while the world is
    // stepped.
    tw.Step(2);
    EXPECT_EQ(Count(kGems), 50);
    EXPECT_TRUE(Store().pending.empty());
    EXPECT_EQ(Engine::PlayerPrefs::Current().GetString(InAppController::kPendingItemsKey), "{}");
}

TEST_F(ShopFlow, CurrencyOfferIsExchangedAndFreeOfferGiven) {
    StartShop();
    auto coins = Resource("coins_for_gems");
    ASSERT_TRUE(coins);
    std::vector<std::string> purchased;
    ShopOffersManager::S().OfferPurchased.Add([&](const auto& o) { purchased.push_back(o->Id()); }).Detach();
    int callbacks = 0;
    ShopOffersManager::BuyOffer(coins, [&] { ++callbacks; });  // 20 gems not covered
    EXPECT_EQ(callbacks, 0);
    Give(kGems, 30);
    // Coins are compared with what the player holds now, so the checks below do not depend on the
    // starting amount.
    const int32_t before = Count(kCoins);
    ShopOffersManager::BuyOffer(coins, [&] { ++callbacks; });
    // No step is needed: a currency exchange is finished, callback included, when BuyOffer
    // returns. The gems go from 30 to 30 - 20 = 10.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Count(kGems), 10);
    EXPECT_EQ(Count(kCoins), before + 500);
    EXPECT_EQ(ShopOffersManager::PendingOffer(), nullptr);

    // The fast slot's first offer is a free gift.
    auto records = ShopOffersManager::Fast()->Offers();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0]->offer);
    EXPECT_EQ(records[0]->offer->Id(), "fast_free_gift");
    ShopOffersManager::BuyOffer(records[0]->offer, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    // The 500 coins of the exchange plus 100 from the gift.
    EXPECT_EQ(Count(kCoins), before + 600);
    EXPECT_TRUE(records[0]->done);  // stays in its slot, bought, until its time is over
    EXPECT_EQ(purchased, (std::vector<std::string>{"coins_for_gems", "fast_free_gift"}));
}

TEST_F(ShopFlow, FastSlotExpiresRotatesAndRestores) {
    StartShop();
    auto* fast = ShopOffersManager::Fast();
    ASSERT_EQ(fast->Offers().size(), 1u);
    // The slot keeps this record and only swaps the offer in it, so the same pointer shows every
    // rotation below.
    auto record = fast->Offers()[0];
    EXPECT_EQ(record->offer->Id(), "fast_free_gift");
    fast->CheckExpiry();
    EXPECT_EQ(record->offer->Id(), "fast_free_gift");  // not yet
    now = now.AddDays(1.5);
    // The slot moves on inside this call: the offer is past its time, so the index goes from 0 to
    // 1 and the offer at that index takes its place.
    fast->CheckExpiry();
    EXPECT_EQ(FastOffersController::CurrentIndex(), 1);
    EXPECT_EQ(record->offer->Id(), "fast_coins");
    // Two cohort lists: the index wraps at 2.
    now = now.AddDays(2);
    fast->CheckExpiry();
    EXPECT_EQ(FastOffersController::CurrentIndex(), 0);
    EXPECT_EQ(record->offer->Id(), "fast_free_gift");

    // A controller built again restores the saved slot.
    FastOffersController again;
    again.CreateConfig();
    again.Refresh();
    ASSERT_EQ(again.Offers().size(), 1u);
    ASSERT_TRUE(again.Offers()[0]->offer);
    EXPECT_EQ(again.Offers()[0]->offer->Id(), "fast_free_gift");
    // The start time has to be restored with the offer; a fresh one would let the offer run its
    // full time again after every restart.
    EXPECT_EQ(again.Offers()[0]->startTime, record->startTime);

    // A new period starts the rotation again.
    FastOffersController::SetCurrentIndex(1);
    // A saved start date that differs from the configured period marks a new period, so the first
    // SyncSeason sets the index back to 0. After that call the period is known, and the second
    // SyncSeason leaves index 1 alone.
    Engine::PlayerPrefs::Current().SetString(FastOffersController::kLastStartDateKey, "01/01/2020 00:00:00");
    again.SyncSeason();
    EXPECT_EQ(FastOffersController::CurrentIndex(), 0);
    FastOffersController::SetCurrentIndex(1);
    again.SyncSeason();
    EXPECT_EQ(FastOffersController::CurrentIndex(), 1);
}

TEST_F(ShopFlow, CalendarDateMapContinuesTheLastNamedEntry) {
    StartShop();
    auto* calendar = ShopOffersManager::Calendar();
    // A record made for this test, apart from the calendar's own slots, that lasts 3 * 86400 =
    // 259200 seconds, or three days.
    auto record = std::make_shared<ShopOfferRecord>(9, Engine::TimeSpan::FromSeconds(int64_t{3 * 86400}));
    // An empty name means that the offer named before it goes on, so the chest covers all three
    // days.
    const OffersConfig::DateMap dates{{"01.06.2026", "calendar_chest"}, {"02.06.2026", ""}, {"03.06.2026", ""}};
    struct Case {
        const char* at;
        bool shown;
    };
    // The cases lie on both sides of the 11:00 change of day. At 10:00 on 04.06 the shop day is
    // still 03.06, so the chest shows; at 12:00 it is 04.06, which has no entry. At 10:00 on 01.06
    // the first entry has not begun.
    for (const Case& c : {Case{"01.06.2026 12:00", true}, Case{"03.06.2026 12:00", true}, Case{"04.06.2026 10:00", true},
                          Case{"04.06.2026 12:00", false}, Case{"01.06.2026 10:00", false}}) {
        now = Engine::DateTime::ParseExact(c.at, "dd.MM.yyyy HH:mm", Engine::DateTimeKind::Utc).value();
        // The same record passes through all five cases, so the fourth also shows that an offer
        // whose days are over is taken out of the record.
        calendar->ApplyDateMap(record, dates);
        EXPECT_EQ(record->offer != nullptr, c.shown) << c.at;
    }
    // The shipped calendar shows its weekly chest in slot 1.
    auto slots = calendar->Offers();
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_TRUE(slots[0]->offer);
    EXPECT_EQ(slots[0]->offer->Id(), "calendar_chest");
}

TEST_F(ShopFlow, WatchWithdrawsOffersThatCanNoLongerBeReceived) {
    StartShop();
    auto offer = OfferFactory::CreateBare(
        "cat", OfferLifetime::Constant, std::make_shared<ItemProduct>("cat", ProductType::Created, Ref(kCat, 1), 1));
    std::vector<std::string> invalidated;
    ShopOffersManager::S().OfferInvalidated.Add([&](const auto& o) { invalidated.push_back(o->Id()); }).Detach();
    ShopOffersManager::RegisterWatch(offer);
    // The repeated registration is logged and otherwise ignored, which is why "cat" is reported
    // only once below.
    ShopOffersManager::RegisterWatch(offer);
    EXPECT_TRUE(tw.HasLineContaining("already registered in validation watch"));
    ShopOffersManager::RegisterWatch(OfferFactory::CreateBare("empty", OfferLifetime::Constant, nullptr));
    EXPECT_TRUE(tw.HasLineContaining("Can't register empty products offer"));
    // Coins do not affect an offer for a cat. Owning the cat does, and the offer is then reported
    // as invalid.
    Give(kCoins, 5);
    EXPECT_TRUE(invalidated.empty());
    Give(kCat, 1);
    EXPECT_EQ(invalidated, std::vector<std::string>{"cat"});
    ShopOffersManager::UnregisterWatch(offer);
    // Two registrations would use up both calls without a message, so the log line also shows that
    // the repeated RegisterWatch was not counted.
    ShopOffersManager::UnregisterWatch(offer);
    EXPECT_TRUE(tw.HasLineContaining("Can't unregister not registered offer"));
}

TEST_F(ShopFlow, CompletedConditionQueuesItsContextOffer) {
    // Slot 1 is filled by date, slot 2 by a condition. When "wins" reaches 5, "won5" is complete
    // and queues "ctx" for slot 2, and cohortsOffers turns "ctx" into "ctx_offer".
    const std::string calendar = R"({"startDate": "01.01.2026/00:00", "slotsCount": 2, "slotsUpdateDays": {"1": 7, "2": 7},
      "commonOffersRotation": {"1": {"03.06.2026": "calendar_chest"}},
      "contextOffers": {"won5": {"2": ["ctx"]}},
      "contextStatisticConditions": {"won5": {"statKey": "wins", "statCount": 5}},
      "cohortsOffers": {"ctx": {"-1": "ctx_offer"}, "dropped": {}},
      "offers": {"calendar_chest": {"products": ["coins_100:1"]}, "ctx_offer": {"products": ["gems_10:1"], "price": "1001:50"}}})";
    const Engine::Json payload{{"ShopCalendaryOffers_v_1", {{"val", calendar}, {"hash", "t"}}}};
    // Delivered before StartShop, so the calendar controller starts with this document instead of
    // the shipped one.
    ConfigSystem::Instance().OnConfigInfo(&payload);
    StartShop();
    auto* controller = ShopOffersManager::Calendar();
    ASSERT_EQ(controller->Offers().size(), 2u);
    auto context = controller->RecordsBySlot().at(2);
    EXPECT_FALSE(context->offer);  // a context slot waits for its queue
    EXPECT_EQ(controller->RecordsBySlot().at(1)->offer->Id(), "calendar_chest");

    // Statistic values arrive here as JSON strings. Text that is not a number must be passed over
    // without completing anything, just like 4, which is below the target of 5.
    PlayerStatisticsSlot::StatisticChanged().Raise("wins", Engine::Json("abc"));
    PlayerStatisticsSlot::StatisticChanged().Raise("wins", Engine::Json("4"));
    EXPECT_FALSE(context->offer);
    // Reaching the target exactly is enough, and the slot is filled while the event is being
    // raised, without a step.
    PlayerStatisticsSlot::StatisticChanged().Raise("wins", Engine::Json("5"));
    ASSERT_TRUE(context->offer);
    EXPECT_EQ(context->offer->Id(), "ctx_offer");
    auto* progress = ProgressSlotRegistry::GetAs<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    EXPECT_TRUE(progress->CompletedConditions().count("won5"));
    EXPECT_TRUE(progress->OfferIdsByIndex().at(2).empty());  // taken by the slot
    EXPECT_TRUE(controller->ActiveConditions().at(ContextConditionKind::StatCondition).empty());
    // Completed conditions are never watched again.
    controller->SyncSeason();
    EXPECT_TRUE(controller->ActiveConditions().at(ContextConditionKind::StatCondition).empty());
    PlayerStatisticsSlot::StatisticChanged().Raise("wins", Engine::Json("6"));
    EXPECT_TRUE(tw.HasLineContaining("Condition won5 completed!"));
    // The value 6 also meets the target of 5, so a condition still being watched would log a
    // second completion.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Log, "Condition won5 completed!"), 1);
}

TEST_F(ShopFlow, BlockerCoversTheScreenDuringATransaction) {
    auto* root = tw.world().CreateGameObject("Blocker");
    // Kept inactive while the component is added, so that the blocker awakes only after its
    // container and label are set. On an active object it would awake with both still unset.
    root->SetActive(false);
    auto* panel = tw.world().CreateGameObject("Panel");
    panel->transform()->SetParent(root->transform(), false);
    auto* blocker = root->AddComponent<InAppBlocker>();
    blocker->container = panel;
    blocker->transactionLabel = panel->AddComponent<Gui::Label>();
    root->SetActive(true);  // awakes now: hidden even though the panel was shown
    EXPECT_FALSE(panel->activeSelf());
    InAppController::S().OnPurchaseProcessStateChangedUI.Raise(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(blocker->transactionLabel->text().empty());
    InAppController::S().OnPurchaseProcessStateChangedUI.Raise(false);
    EXPECT_FALSE(panel->activeSelf());
}

// A world whose shop was only linked tears down without reaching statics it never made.
TEST(ShopTeardown, AWorldWithAnUnstartedShopEndsCleanly) {
    // Three worlds in a row, so that each new one also starts after the teardown of another.
    // Setting a link is the only contact with the shop; neither Init nor StartShop is called.
    for (int i = 0; i < 3; ++i) {
        Testing::TestWorld tw;
        ShopOffersManager::GetLinks().inMatch = [] { return false; };
    }
    // There is no value to check: the test passes if the three teardowns end without bringing the
    // process down.
    SUCCEED();
}

TEST_F(ShopFlow, EveryBuyIsReportedAndAStorePurchaseAtItsStartAndItsEnd) {
    using Analytics::AnalyticsEvents;
    StartShop();
    // Keeps the two buying events in the order they were reported, so other analytics events
    // cannot upset the comparisons below.
    const auto shopEvents = [this] {
        std::vector<int32_t> ids;
        for (int32_t id : AnalyticsIds()) {
            if (id == AnalyticsEvents::kOfferBuyAttempt || id == AnalyticsEvents::kOfferPurchase) ids.push_back(id);
        }
        return ids;
    };
    // The fast slot's offer was reported when it was put in its slot.
    const auto created = AnalyticsIds();
    EXPECT_NE(std::find(created.begin(), created.end(), AnalyticsEvents::kOffersCreated), created.end());
    ShopOffersManager::BuyOffer(Resource("coins_for_gems"), nullptr);  // not enough gems: still an attempt
    EXPECT_EQ(shopEvents(), std::vector<int32_t>{AnalyticsEvents::kOfferBuyAttempt});
    ShopOffersManager::BuyOffer(Resource("gems_pack_small"), nullptr);
    // The money offer adds two events before the store has answered: the attempt and the start of
    // the purchase.
    EXPECT_EQ(shopEvents(), (std::vector<int32_t>{AnalyticsEvents::kOfferBuyAttempt, AnalyticsEvents::kOfferBuyAttempt,
                                                  AnalyticsEvents::kOfferPurchase}));
    tw.Step(2);  // the store answers
    EXPECT_EQ(Count(kGems), 50);
    // One refused attempt, two events at the start of the store purchase and one at its end make 1
    // + 2 + 1 = 4.
    EXPECT_EQ(shopEvents().size(), 4u);
    EXPECT_EQ(shopEvents().back(), AnalyticsEvents::kOfferPurchase);
}
