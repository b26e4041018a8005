/*
 * Follows shop visits from the slide and click signals to the events waiting in the progress sync
 * queue. The fixture replaces the shop with hooks that keep the component's own handlers in
 * `slide` and `click`, so a test calls them as the shop would. A visit opens with `slide(true)`,
 * time passes through `Wait`, and `Visits` picks the resulting events out of the pending commands.
 */
#include <gtest/gtest.h>

#include "analytics/ShopVisitAnalytics.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemParams.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::Analytics::ShopVisitAnalytics;

namespace {

class ShopVisitAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(5)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId("p1");
        auto& hooks = Quillory::ProgressSyncManager::GetHooks();
        hooks.isFullySynchronized = [] { return true; };
        hooks.deviceUniqueId = [] { return std::string("device-abc"); };
        Quillory::ProgressSyncManager::ServeSlotCommands();
        auto& shop = ShopVisitAnalytics::GetHooks();
        shop.shopExists = [] { return true; };
        shop.subscribeSlideChanged = [this](ShopVisitAnalytics::SlideHandler h) {
            slide = std::move(h);
            // Unsubscribing empties the stored handler, which is how a test can see that the
            // component let go of the shop.
            return ShopVisitAnalytics::Unsubscribe([this] { slide = nullptr; });
        };
        shop.subscribeOfferClicked = [this](ShopVisitAnalytics::OfferHandler h) {
            click = std::move(h);
            return ShopVisitAnalytics::Unsubscribe([this] { click = nullptr; });
        };
        ShopVisitAnalytics::LastWindowTag() = "Profile";
        // Added last because the component subscribes through the hooks as it is created: the
        // first test finds `slide` set without a step in between.
        visits = tw.world().CreateGameObject("visits")->AddComponent<ShopVisitAnalytics>();
    }
    // Moves the clock first and then steps once, so the world runs with the new time.
    void Wait(double seconds) {
        tw.clock().Advance(seconds);
        tw.Step();
    }
    // The shop-visit events sent so far (batches opened).
    std::vector<Json> Visits() {
        std::vector<Json> out;
        for (const auto& entry : Quillory::ProgressSyncManager::Instance().PendingCommands()) {
            const auto& m = *entry.message;
            const Json single = Json::array({m});
            // A command with id 63 is a batch with its inner commands under `p.c`. A lone command
            // is wrapped in an array so that one loop handles both.
            for (const auto& c : m["id"] == 63 ? m["p"]["c"] : single) {
                if (c["id"] == 777 && c["p"]["eid"] == 12) out.push_back(c["p"]["params"]);
            }
        }
        return out;
    }
    // Builds an offer with one price and one item. In the events the price shows as an amount in
    // "Gems" and the item as "1001:100".
    static ShopVisitAnalytics::Offer Offer(const std::string& id, int32_t gems) {
        ShopVisitAnalytics::Offer o;
        o.id = id;
        o.kind = 1;
        o.price = Quillory::ItemParams::Create(2001, gems);
        o.items = {Quillory::ItemParams::Create(1001, 100)};
        return o;
    }

    Testing::TestWorld tw;
    ShopVisitAnalytics* visits = nullptr;
    ShopVisitAnalytics::SlideHandler slide;
    ShopVisitAnalytics::OfferHandler click;
};

TEST_F(ShopVisitAnalyticsTest, AVisitWithoutClicksSendsItsWholeLengthOnLeaving) {
    ASSERT_TRUE(slide);
    slide(true);
    Wait(12.7);
    slide(false);
    const auto sent = Visits();
    ASSERT_EQ(sent.size(), 1u);
    // The length is cut to whole seconds, not rounded: 12.7 becomes 12. `ip1` is 0 when the visit
    // had no click.
    EXPECT_EQ(sent[0], (Json{{"ip1", 0}, {"ip3", 12}, {"sp2", "Profile"}}));
    slide(false);  // not in the shop: nothing more
    EXPECT_EQ(Visits().size(), 1u);
}

TEST_F(ShopVisitAnalyticsTest, ClicksAreTimedFromThePreviousClickAndEndTheVisitsReport) {
    slide(true);
    Wait(3.4);
    click(Offer("a", 10), {Offer("a", 10), Offer("b", 20)});
    Wait(5.5);
    click(Offer("b", 20), {});
    // Leaving after a click sends no further event, so the two clicks account for both entries.
    slide(false);
    const auto sent = Visits();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["ip1"], 1);
    EXPECT_EQ(sent[0]["ip2"], 1);
    EXPECT_EQ(sent[0]["ip3"], 3);
    EXPECT_EQ(sent[0]["sp1"], "a");
    EXPECT_EQ(sent[0]["jp1"].size(), 2u);
    EXPECT_EQ(sent[0]["jp1"]["b"], (Json{{"price", 20}, {"currency", "Gems"}, {"contents", {"1001:100"}}}));
    // Counted from the first click: 5.5 s gives 5, where counting from the opening would give 3.4
    // + 5.5 = 8.9 and so 8.
    EXPECT_EQ(sent[1]["ip3"], 5);
    // The second click passed an empty offer list, so the key is left out altogether.
    EXPECT_FALSE(sent[1].contains("jp1"));
}

TEST_F(ShopVisitAnalyticsTest, DuplicatedOffersLeaveOneEntryAndAnError) {
    slide(true);
    click(Offer("a", 10), {Offer("a", 10), Offer("a", 30)});
    const auto sent = Visits();
    ASSERT_EQ(sent.size(), 1u);
    // The later duplicate wins: price 30 replaces 10 under the same id, and the clash is logged
    // once.
    EXPECT_EQ(sent[0]["jp1"], (Json{{"a", {{"price", 30}, {"currency", "Gems"}, {"contents", {"1001:100"}}}}}));
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Duplicated offer name in analytics"), 1);
}

TEST_F(ShopVisitAnalyticsTest, DisablingStopsTheSubscriptionsAndClicksOutsideTheShopAreIgnored) {
    // No `slide(true)` came before this click, so there is no visit to report it for.
    click(Offer("a", 10), {});
    EXPECT_TRUE(Visits().empty());
    visits->SetEnabled(false);
    EXPECT_FALSE(slide);
    EXPECT_FALSE(click);
}

}  // namespace
