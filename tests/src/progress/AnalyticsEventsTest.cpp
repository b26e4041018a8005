/*
 * Checks the analytics events from the sender call down to the command waiting in the progress
 * manager. The fixture fills the hooks that supply match, product and common data, a test calls a
 * sender, and Commands() digs the resulting payloads out of the pending queue. Expected parameters
 * are compared as whole JSON objects, so an extra slot fails a test just as a missing one does.
 * The hooks, the analytics object and the map pool are reached through static accessors, so a test
 * reads them relative to what its own set-up did. A separate test holds the catalogue to a second,
 * handwritten list of ids, names and slots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "InventoryFixture.h"
#include "core/collections/CountingObjectPool.h"
#include "platform/engine/Json.h"
#include "progress/analytics/AnalyticsEventCatalog.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/items/CatItem.h"
#include "progress/slots/LevelingSlot.h"
#include "progress/sync/ProgressOperations.h"

using Engine::Json;
using Quillory::ItemObtainSource;
using Quillory::Analytics::AnalyticsEvents;
using Quillory::Analytics::InhouseAnalytics;

namespace {

class AnalyticsEventsTest : public InventoryFixture {
  protected:
    // The base set-up goes first because the hooks are laid over the inventory world it builds. No
    // cat, cohort or pass season is supplied here; tests that need one set that hook themselves.
    void SetUp() override {
        InventoryFixture::SetUp();
        // Routes the common parameters of progress operations through AnalyticsEvents, which is
        // how a command payload comes to carry fields such as pg next to eid and params.
        Quillory::ProgressOperations::GetHooks().addCommonParameters = [](Json& p) {
            AnalyticsEvents::AddCommonParameters(p);
        };
        auto& hooks = AnalyticsEvents::GetHooks();
        hooks.modeSelection = [] { return std::pair<std::string, std::string>{"BattleRoyale", "Forest"}; };
        // Only this one store id has an index, so a 3 in an expected row shows that the lookup ran
        // with the right id.
        hooks.productIndex = [](const std::string& id) { return id == "com.q.pack" ? 3 : -1; };
        // The halves are chosen to pin the rounding: 41.5 is expected as 42 and 58.5 as 58, so
        // ties go to the even number. 90.2 and 31.4 simply round down to 90 and 31.
        hooks.matchCounters = [] {
            return std::optional<AnalyticsEvents::MatchCounters>(AnalyticsEvents::MatchCounters{41.5f, 90.2f, 58.5f, 31.4f});
        };
        hooks.inBattleSnapshot = [] { return Json{{"kills", 2}}; };
        hooks.abilityId = [](int32_t id) { return "ability-" + std::to_string(id); };
    }
    InhouseAnalytics& A() { return InhouseAnalytics::Instance(); }
    // Returns the payload of each pending analytics command (id 777), oldest first. A message with
    // id 63 is a batch whose commands sit in p.c; another message is wrapped in a one-element
    // array so that the same loop can walk both. Nothing is taken off the queue, so results build
    // up over a test and callers compare sizes or look at the back.
    std::vector<Json> Commands() {
        std::vector<Json> out;
        for (const auto& entry : M().PendingCommands()) {
            const auto& m = *entry.message;
            const Json single = Json::array({m});
            for (const auto& c : m["id"] == 63 ? m["p"]["c"] : single) {
                if (c["id"] == 777) out.push_back(c["p"]);
            }
        }
        return out;
    }
    // Coins appear twice on purpose. Summaries by name must add them up (100 + 20 = 120), while
    // the shop visit's contents list must keep them as two entries. The cards carry an owner,
    // which shows up as the third part of their save text.
    AnalyticsEvents::Offer Offer() {
        AnalyticsEvents::Offer o;
        o.id = "starter";
        o.kind = 2;
        o.lobbyBannerId = "banner";
        o.price = Ref(kGems, 50);
        o.items = {Ref(kCoins, 100), Ref(kCoins, 20), Ref(kCards, 5, kCat)};
        return o;
    }
    // Offer summaries name the cards by the item alone, without the owning cat, so the expected
    // name is taken from parameters created without an owner. Opened chests differ: their row
    // expects the cat's name followed by _card.
    static std::string CatCardName() { return Quillory::ItemParams::Create(kCards)->Name(); }
};

// Each event of the catalogue with the slots it fills; unfilled and null slots are absent.
TEST_F(AnalyticsEventsTest, EveryEventSendsItsSlots) {
    // The cat has to be owned before it can be looked up, and the match events below describe the
    // selected cat.
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::None));
    const auto cat = std::dynamic_pointer_cast<Quillory::CatItem>(Inv().GetById(kCat));
    ASSERT_TRUE(cat);
    // The hook captures the shared pointer by value, so it holds the cat for as long as the hook
    // stays set.
    AnalyticsEvents::GetHooks().selectedCat = [cat] { return cat; };
    // Composite texts put each part in quotes and join the parts with an ampersand, numbers
    // included.
    const std::string catText = "\"" + cat->Name() + "\"&\"1\"&\"1\"";
    const std::string mode = "\"BattleRoyale\"&\"Forest\"";
    const std::string cards = CatCardName();
    // A purchase with a store product: the row for event 2 expects the product's index 3 and the
    // word Real where an in-game currency name would stand.
    auto real = Offer();
    real.price = Ref(8001, 1);
    real.storeProductId = "com.q.pack";
    // A null price must not fail. The row for event 13 expects the amount 0 and an empty currency
    // name, and that empty text is still sent.
    auto free = Offer();
    free.price = nullptr;
    auto& a = A();
    const std::vector<std::string> tutorials{"FirstSteps", "EnterName"};
    // One expected event. The call is kept as a closure so that it runs inside the loop, between
    // the two looks at the queue; params is the complete set of slots it must send.
    struct Row {
        int32_t id;
        std::function<void()> send;
        Json params;
    };
    // The rows also pin special cases. An absent optional drops its slot (event 10 has no sp2),
    // while an empty text stays. 3599.6 seconds become 3600 in event 11. In event 19 the true flag
    // goes with zeros in ip3 to ip5 although 3, 2 and 1 were passed. Event 32 is listed twice
    // because "ask to join" blanks the numbers and names that "kick member" sends. Event 25 sends
    // 150 as text, and event 38 turns a missing list into an empty array under m.
    const std::vector<Row> rows{
        {2, [&] { AnalyticsEvents::SendOfferPurchase(a, real, 1); },
         {{"ip1", 3}, {"ip2", 0}, {"ip3", 0}, {"ip5", 1}, {"sp1", "com.q.pack"}, {"sp2", "Real"},
          {"sp3", "TemporaryOffer"}, {"sp4", "starter"}, {"jp1", {{"Coins", 120}, {cards, 5}}}}},
        {5, [&] { AnalyticsEvents::SendCurrencyObtained(a, 30, 40, "Coins", "OpenChest"); },
         {{"ip1", 30}, {"ip2", 40}, {"sp1", "Coins"}, {"sp2", "OpenChest"}}},
        {6, [&] { AnalyticsEvents::SendCurrencySpent(a, 20, 80, "Gems", "None"); },
         {{"ip1", 20}, {"ip2", 80}, {"sp1", "Gems"}, {"sp2", "None"}}},
        {7, [&] { AnalyticsEvents::SendMatchStart(a, {true, true, 5, 8, 12}); },
         {{"ip1", kCat}, {"ip2", 1}, {"ip3", 1}, {"ip4", 5}, {"ip5", 3}, {"ip6", 12}, {"sp1", catText}, {"sp2", mode}}},
        {8, [&] { AnalyticsEvents::SendMatchReward(a, 1, 95, 2, Json{{"trophies", 8}}); },
         {{"ip1", 1}, {"ip2", 95}, {"ip3", 2}, {"ip5", 42}, {"ip6", 58}, {"sp1", catText}, {"sp2", mode},
          {"jo", {{"trophies", 8}}}, {"jp2", {{"kills", 2}}}}},
        {9, [&] { AnalyticsEvents::SendMatchEnd(a, 95); },
         {{"ip1", 95}, {"ip2", kCat}, {"ip3", 31}, {"ip4", 90}, {"ip5", 42}, {"ip6", 58}, {"sp1", catText}, {"sp2", mode}}},
        {10, [&] { AnalyticsEvents::SendEvent10(a, 2, std::string("step"), std::nullopt); },
         {{"ip1", 2}, {"sp1", "step"}}},
        {11, [&] { AnalyticsEvents::SendOffersCreated(a, Offer(), 3599.6); },
         {{"ip1", 50}, {"ip2", 1}, {"ip3", 3600}, {"sp1", "starter"}, {"sp2", "TemporaryOffer"}, {"sp3", "Gems"},
          {"jp1", {{"Coins", 120}, {cards, 5}}}}},
        {12, [&] { AnalyticsEvents::SendShopVisit(a, 1, 2, 4, std::string("starter"), std::string("Lobby"), {Offer()}); },
         {{"ip1", 1}, {"ip2", 2}, {"ip3", 4}, {"sp1", "starter"}, {"sp2", "Lobby"},
          {"jp1", {{"starter", {{"price", 50}, {"currency", "Gems"},
                                {"contents", {"1001:100", "1001:20", "2004:5:" + std::to_string(kCat)}}}}}}}},
        {13, [&] { AnalyticsEvents::SendOfferBuyAttempt(a, free); },
         {{"ip1", 0}, {"ip2", 2}, {"sp2", ""}, {"sp3", "starter"}, {"jp1", {{"Coins", 120}, {cards, 5}}}}},
        {14, [&] { AnalyticsEvents::SendDailyGiftItem(a, 3, 10, "Currency", "Gems"); },
         {{"ip1", 3}, {"ip2", 10}, {"sp1", "Currency"}, {"sp2", "Gems"}}},
        {16, [&] { AnalyticsEvents::SendChestObtained(a, kChest, nullptr, "Shop", "com.q.pack"); },
         {{"ip1", kChest}, {"ip2", 3}, {"sp1", "Shop"}, {"sp2", "Real"}}},
        {17, [&] {
             // The two coin entries are apart in the list, yet ip3 and the Coins entry of jp1 both
             // expect 50 + 10 = 60. The four cards go to ip4, the kinds not in the chest are sent
             // as 0, and sp1 is absent.
             AnalyticsEvents::SendChestOpened(a, kChest, 4, {Ref(kCoins, 50), Ref(kCards, 4, kCat), Ref(kCoins, 10)});
         },
         {{"ip1", kChest}, {"ip2", 4}, {"ip3", 60}, {"ip4", 4}, {"ip5", 0}, {"ip6", 0}, {"sp2", ""},
          {"jp1", {{"Coins", 60}, {cat->Name() + "_card", 4}}}}},
        {18, [&] { AnalyticsEvents::SendItemObtained(a, cat, Ref(kGems, 30), ItemObtainSource::Shop); },
         {{"ip1", kCat}, {"ip2", kCat}, {"ip3", 30}, {"ip4", static_cast<int32_t>(cat->Rarity())}, {"sp1", cat->Name()},
          {"sp2", "Cat"}, {"sp3", "Shop"}, {"sp4", "Gems"}}},
        {19, [&] { AnalyticsEvents::SendCatCardsObtained(a, -1, 5, 3, 2, 1, true, "", "", "DistributeCards"); },
         {{"ip1", -1}, {"ip2", 5}, {"ip3", 0}, {"ip4", 0}, {"ip5", 0}, {"ip6", 1}, {"sp1", ""}, {"sp2", ""},
          {"sp3", "DistributeCards"}}},
        {20, [&] { AnalyticsEvents::SendEvent20(a, kCat, 3, 20, 100, 15, "Bomber", "Tank"); },
         {{"ip1", kCat}, {"ip2", 3}, {"ip3", 20}, {"ip4", 100}, {"ip5", 15}, {"sp1", "Bomber"}, {"sp2", "Tank"}}},
        {22, [&] { AnalyticsEvents::SendCatRankUp(a, kCat, 2, "Bomber", "Tank"); },
         {{"ip1", kCat}, {"ip2", 2}, {"sp1", "Bomber"}, {"sp2", "Tank"}}},
        {23, [&] { AnalyticsEvents::SendLevelUp(a, 10, 2, 5); }, {{"ip1", 10}, {"ip2", 2}, {"ip3", 5}}},
        {25, [&] { AnalyticsEvents::SendTrophyRoadReward(a, 2, "BigChest", 150, true); },
         {{"ip1", 0}, {"ip2", -1}, {"ip3", 2}, {"sp1", "BigChest"}, {"sp2", "150"}, {"sp3", "Seasonal"}}},
        {26, [&] {
             // Item 7001 is counted apart from the rest: its 5 goes to ip4, while ip5 is 40 coins
             // plus 1 chest, 41. sp4 names the first of the remaining items, Coins. With the empty
             // list of event 27 the same slots become 0, 0 and an empty text.
             AnalyticsEvents::SendItemsEvent(a, 7, 2, -1, 3, "Daily", "", {Ref(7001, 5), Ref(kCoins, 40), Ref(kChest, 1)});
         },
         {{"ip1", 7}, {"ip2", 2}, {"ip3", -1}, {"ip4", 5}, {"ip5", 41}, {"sp4", "Coins"}, {"ip6", 3}, {"sp1", "Daily"},
          {"sp3", ""}}},
        {27, [&] { AnalyticsEvents::SendBattlePassTaskEvent(a, 7, 1, 0, {}, "Story", ""); },
         {{"ip1", 7}, {"ip2", 1}, {"ip3", 0}, {"ip4", 0}, {"ip5", 0}, {"sp4", ""}, {"sp1", "Story"}, {"sp3", ""}}},
        {28, [&] { AnalyticsEvents::SendTaskProgress(a, 7, 3, 10, 5, 40, 2); },
         {{"ip1", 7}, {"ip2", 3}, {"ip3", 10}, {"ip4", 5}, {"ip5", 40}, {"ip6", 2}}},
        {29, [&] { AnalyticsEvents::SendBattlePassLevelUp(a, true, 4, 6, 1, 2, 3, "S6", "Coins", "Gems"); },
         {{"ip1", 1}, {"ip2", 4}, {"ip3", 6}, {"ip4", 1}, {"ip5", 2}, {"ip6", 3}, {"sp1", "S6"}, {"sp2", "Coins"},
          {"sp3", "Gems"}}},
        {30, [&] { AnalyticsEvents::SendBattlePassBought(a, 500, 4, 6, "S6"); },
         {{"ip1", 500}, {"ip2", 4}, {"ip3", 6}, {"sp1", "S6"}}},
        {31, [&] { AnalyticsEvents::SendEvent31(a, "p2", "send invite"); }, {{"sp1", "p2"}, {"sp2", "send invite"}}},
        {32, [&] { AnalyticsEvents::SendEvent32(a, 12, 3000, "kick member", "Leader", "p3", "boss"); },
         {{"ip1", 12}, {"ip2", 3000}, {"sp1", "kick member"}, {"sp2", "Leader"}, {"sp3", "p3"}, {"sp4", "boss"}}},
        {32, [&] { AnalyticsEvents::SendEvent32(a, 12, 3000, "ask to join", "Member", "p3", "boss"); },
         {{"ip1", 0}, {"ip2", 0}, {"sp1", "ask to join"}, {"sp2", ""}, {"sp3", ""}, {"sp4", ""}}},
        {33, [&] { AnalyticsEvents::SendMatchSearchStopped(a, 9); }, {{"ip1", 9}, {"sp1", catText}, {"sp2", mode}}},
        {38, [&] { AnalyticsEvents::SendModeChosen(a, 1, "GemGrab", std::nullopt); },
         {{"ip1", 1}, {"sp1", "GemGrab"}, {"jp1", {{"m", Json::array()}}}}},
        {40, [&] { AnalyticsEvents::SendEvent40(a, 2, 1, &tutorials); },
         {{"ip1", 2}, {"ip2", 1}, {"sp1", "FirstSteps"}}},
        {41, [&] { AnalyticsEvents::SendBadConnection(a, 2); }, {{"ip1", 2}}},
    };
    for (const auto& row : rows) {
        // Earlier rows stay in the queue, so the count is taken afresh for each row.
        const size_t before = Commands().size();
        row.send();
        const auto sent = Commands();
        // Exactly one command per call. The check is fatal because the lines below read the last
        // element, which does not exist in an empty list.
        ASSERT_EQ(sent.size(), before + 1) << row.id;
        EXPECT_EQ(sent.back()["eid"], row.id);
        EXPECT_EQ(sent.back()["params"], row.params) << row.id << ": " << sent.back()["params"].dump();
        // With no cohort hook set the group falls back to Common.
        EXPECT_EQ(sent.back()["pg"], "Common") << row.id;
    }
}

// Covers the calls that must stay silent: an offer without items, an empty or null tutorial list,
// and the window and tutorial steps with these arguments. They share one check, made before the
// calls that do send.
TEST_F(AnalyticsEventsTest, EventsThatSendNothing) {
    auto empty = Offer();
    empty.items.clear();
    const std::vector<std::string> none;
    AnalyticsEvents::SendOffersCreated(A(), empty, 10);
    AnalyticsEvents::SendEvent40(A(), 1, 0, &none);
    AnalyticsEvents::SendEvent40(A(), 1, 0, nullptr);
    AnalyticsEvents::SendWindowTime(A(), 5, "Shop", "Lobby");
    AnalyticsEvents::SendTutorialStep(A(), 1, "", "FirstSteps");
    // The funnel's match steps stop after the seventh match; a forced step always goes.
    AnalyticsEvents::SendFunnelStep(A(), "StartMatch_{0}", 7);
    EXPECT_TRUE(Commands().empty());
    // The placeholder takes the counter plus one, so 6 gives StartMatch_7, the last one sent. The
    // 7 above would have been the eighth match. The forced call ignores that limit, and its 20
    // becomes StartFinding_21.
    AnalyticsEvents::SendFunnelStep(A(), "StartMatch_{0}", 6);
    AnalyticsEvents::SendFunnelStep(A(), "StartFinding_{0}", 20, true);
    const auto sent = Commands();
    ASSERT_EQ(sent.size(), 2u);
    // The zero and the empty text are real values here, so both slots are expected in the payload.
    EXPECT_EQ(sent[0]["params"], (Json{{"ip1", 0}, {"sp1", "StartMatch_7"}, {"sp2", ""}}));
    EXPECT_EQ(sent[1]["params"]["sp1"], "StartFinding_21");
}

// With analytics off, a sender must stop before it builds its parameters, not merely drop the
// finished command. The pool counters make that visible, since a map rented and handed back would
// leave no other trace.
TEST_F(AnalyticsEventsTest, DisabledAnalyticsRentsNoMapAndSendsNothing) {
    A().SetEnabled(false);
    auto& pool = Core::DictionaryPool<std::string, Json>::Instance();
    // A rent counts as either a hit or a miss, so the sum is the number of rents. The pool is
    // shared, so only the change from this starting value means something.
    const int32_t rents = pool.HitCount() + pool.MissCount();
    // The three calls were picked from events with several slots, two of which also carry a JSON
    // slot.
    AnalyticsEvents::SendChestOpened(A(), kChest, 1, {Ref(kCoins, 5)});
    AnalyticsEvents::SendMatchEnd(A(), 10);
    AnalyticsEvents::SendShopVisit(A(), 0, -1, 3, std::nullopt, std::nullopt, {});
    EXPECT_EQ(pool.HitCount() + pool.MissCount(), rents);
    EXPECT_TRUE(Commands().empty());
}

// Checks the progress texts, which have the form reached/possible. Three cats at levels 1, 2 and 4
// give 3 for the cat count and 1 + 2 + 4 = 7 for the levels, with 10 possible levels per catalogue
// cat. A catalogue of 5 cats would give 3/5 and 7/50.
TEST_F(AnalyticsEventsTest, CommonParametersCountCatsLevelsAndThePass) {
    const size_t catalogue = Quillory::ItemCatalog::Instance().GetIdsByType(Quillory::ItemType::Cat).size();
    // The loop below indexes the first three ids, so a shorter catalogue has to end the test here.
    ASSERT_GE(catalogue, 3u);
    const auto cats = Quillory::ItemCatalog::Instance().GetIdsByType(Quillory::ItemType::Cat);
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(Inv().Obtain(Ref(cats[i]), nullptr, ItemObtainSource::None));
    // Levels 1, 2 and 4.
    ASSERT_TRUE(Inv().Obtain(Ref(6003, 2, cats[1]), nullptr, ItemObtainSource::None));
    // The third argument is the owning cat, and the count is the level to reach, not a number of
    // levels to add: a cat that starts at level 1 ends at 4, not 5.
    ASSERT_TRUE(Inv().Obtain(Ref(6003, 4, cats[2]), nullptr, ItemObtainSource::None));
    ASSERT_EQ(std::dynamic_pointer_cast<Quillory::CatItem>(Inv().GetById(cats[2]))->Level(), 4);
    Json payload = Json::object();
    AnalyticsEvents::AddCommonParameters(payload);
    EXPECT_EQ(payload["ct"], "3/" + std::to_string(catalogue));
    EXPECT_EQ(payload["cp"], "7/" + std::to_string(catalogue * 10));
    // Without a pass season hook both pass fields are still written, as 0.
    EXPECT_EQ(payload["bp_st"], 0);
    EXPECT_EQ(payload["bp_s"], 0);

    AnalyticsEvents::GetHooks().cohortName = [] { return std::string("Whales"); };
    AnalyticsEvents::GetHooks().passSeason = [] {
        return std::optional<AnalyticsEvents::PassSeason>(AnalyticsEvents::PassSeason{4, true});
    };
    // The same payload is filled a second time on purpose: values already there must be
    // overwritten, not kept.
    AnalyticsEvents::AddCommonParameters(payload);
    EXPECT_EQ(payload["pg"], "Whales");
    EXPECT_EQ(payload["bp_st"], 1);
    EXPECT_EQ(payload["bp_s"], 4);
}

}  // namespace

// The catalogue is the event list of the in-house analytics: every event with its operation and the
// slots it may fill, and nothing else (the order of the slots is the order they are sent in, which
// the test above holds).
TEST(AnalyticsEventCatalog, HoldsTheEventListWithEachEventsSlots) {
    // The slots are a set, so this test is blind to their order.
    struct Listed {
        int32_t id;
        std::string name;
        std::set<std::string> slots;
    };
    // The ids have gaps, and the names are the catalogue's own, which need not match the sender
    // method: event 19 is SendCardObtained here but is sent by SendCatCardsObtained. A new event
    // needs a line at the same position as in the catalogue, because the two lists are compared
    // index by index.
    const std::vector<Listed> list{
        {2, "SendOfferPurchase", {"ip1", "ip2", "ip3", "ip5", "sp1", "sp2", "sp3", "sp4", "jp1"}},
        {5, "SendCurrencyObtained", {"ip1", "ip2", "sp1", "sp2"}},
        {6, "SendCurrencySpent", {"ip1", "ip2", "sp1", "sp2"}},
        {7, "SendMatchStart", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2"}},
        {8, "SendMatchReward", {"ip1", "ip2", "ip3", "ip5", "ip6", "sp1", "sp2", "jo", "jp2"}},
        {9, "SendMatchEnd", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2"}},
        {10, "SendEvent10", {"ip1", "sp1", "sp2"}},
        {11, "SendOffersCreated", {"ip1", "ip2", "ip3", "sp1", "sp2", "sp3", "jp1"}},
        {12, "SendShopVisit", {"ip1", "ip2", "ip3", "sp1", "sp2", "jp1"}},
        {13, "SendOfferBuyAttempt", {"ip1", "ip2", "sp2", "sp3", "jp1"}},
        {14, "SendDailyGiftItem", {"ip1", "ip2", "sp1", "sp2"}},
        {16, "SendChestObtained", {"ip1", "ip2", "sp1", "sp2"}},
        {17, "SendChestOpened", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2", "jp1"}},
        {18, "SendItemObtained", {"ip1", "ip2", "ip3", "ip4", "sp1", "sp2", "sp3", "sp4"}},
        {19, "SendCardObtained", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2", "sp3"}},
        {20, "SendEvent20", {"ip1", "ip2", "ip3", "ip4", "ip5", "sp1", "sp2"}},
        {22, "SendCatRankUp", {"ip1", "ip2", "sp1", "sp2"}},
        {23, "SendLevelUp", {"ip1", "ip2", "ip3"}},
        {25, "SendTrophyRoadReward", {"ip1", "ip2", "ip3", "sp1", "sp2", "sp3"}},
        {26, "SendItemsEvent", {"ip1", "ip2", "ip3", "ip6", "sp1", "sp3", "ip4", "ip5", "sp4"}},
        {27, "SendBattlePassTaskEvent", {"ip1", "ip2", "ip3", "sp1", "sp3", "ip4", "ip5", "sp4"}},
        {28, "SendTaskProgress", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6"}},
        {29, "SendBattlePassLevelUp", {"ip1", "ip2", "ip3", "ip4", "ip5", "ip6", "sp1", "sp2", "sp3"}},
        {30, "SendBattlePassBought", {"ip1", "ip2", "ip3", "sp1"}},
        {31, "SendEvent31", {"sp1", "sp2"}},
        {32, "SendEvent32", {"ip1", "ip2", "sp1", "sp2", "sp3", "sp4"}},
        {33, "SendMatchSearchStopped", {"ip1", "sp1", "sp2"}},
        {38, "SendModeChosen", {"ip1", "sp1", "jp1"}},
        {40, "SendEvent40", {"ip1", "ip2", "sp1"}},
        {41, "SendBadConnection", {"ip1"}},
    };
    using Quillory::Analytics::AnalyticsEventCatalog;
    const auto all = AnalyticsEventCatalog::All();
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(all.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& spec = all[i];
        SCOPED_TRACE(list[i].id);
        EXPECT_EQ(spec.id, list[i].id);
        EXPECT_EQ(std::string(spec.name), list[i].name);
        std::set<std::string> slots;
        // Only the first SlotCount() entries of the slot array belong to the event.
        for (size_t k = 0; k < spec.SlotCount(); ++k) slots.emplace(spec.slots[k]);
        // The set swallows repeated names, so a smaller size than SlotCount() is the sign of a
        // slot listed twice.
        EXPECT_EQ(slots.size(), spec.SlotCount()) << "a slot twice";
        EXPECT_EQ(slots, list[i].slots);
        // Compares addresses: Find must return the catalogue's own entry, and All() must expose
        // those same entries and not copies.
        EXPECT_EQ(AnalyticsEventCatalog::Find(list[i].id), &spec);
    }
    // Id 3 falls in a gap between listed events, so the lookup must return null and not a
    // neighbour.
    EXPECT_EQ(AnalyticsEventCatalog::Find(3), nullptr);
}

// The one sender takes only a catalogue event with a value for each of its slots; anything else is
// logged and sends nothing.
TEST_F(AnalyticsEventsTest, TheSenderRefusesAnUnknownEventOrAWrongSlotCount) {
    // Two different refusals: id 3 is unknown, while event 23 exists but has three slots and gets
    // two values. Both produce the same "not in the catalogue" text, so that message can also mean
    // a wrong number of values.
    AnalyticsEvents::Send(A(), 3, {1});
    AnalyticsEvents::Send(A(), AnalyticsEvents::kLevelUp, {1, 2});
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[AnalyticsEvents] event 3 is not in the catalogue"), 1);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[AnalyticsEvents] event 23 is not in the catalogue"), 1);
    // A null counts as a value for the slot check but is left out of the payload. The values after
    // it keep their places, so 3 still lands in ip3.
    AnalyticsEvents::Send(A(), AnalyticsEvents::kLevelUp, {1, nullptr, 3});
    const auto sent = Commands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"], (Json{{"ip1", 1}, {"ip3", 3}}));
}
