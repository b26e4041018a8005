/*
 * Follows items through the inventory: a reference is checked, the slot changes, events are
 * raised, and commands join the pending list of the sync manager. The tests look at all of these
 * ends, because a refused operation has to leave every one of them untouched. Many changes also
 * send an analytics command, 777, through the same list, so message counts include it. Record is
 * called once the holdings are prepared, which keeps the event list to the step under test.
 */
#include <limits>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "platform/audio/AudioSystem.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/items/CatCardItem.h"
#include "progress/items/CatItem.h"
#include "progress/slots/LevelingSlot.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"

using namespace Quillory;
using Engine::Json;

namespace {

class Inventory : public InventoryFixture {
  protected:
    // Puts the events of the sync manager and of the inventory into one list, so their order can
    // be compared. Anything obtained after this call is logged, including preparations.
    void Record() {
        M().CurrencyAdded.Add(
            [this](const std::shared_ptr<CurrencyItem>& c) { Log("CurrencyAdded", c->Id()); }).Detach();
        M().CurrencySpent.Add(
            [this](const std::shared_ptr<CurrencyItem>& c) { Log("CurrencySpent", c->Id()); }).Detach();
        Inv().ItemObtained.Add([this](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& p) {
            Log("Obtained", p->Id());
        }).Detach();
        Inv().ItemSpent.Add([this](const ItemParamsPtr& p) { Log("Spent", p->Id()); }).Detach();
        Inv().ItemChanged.Add([this](const ItemParamsPtr& p) { Log("Changed", p->Id()); }).Detach();
    }
    void Log(const std::string& what, int32_t id) { events.push_back(what + " " + std::to_string(id)); }

    std::vector<std::string> events;
};

}  // namespace

TEST_F(Inventory, OpeningAChestSendsOneSnapshotWithTheChangesInOrder) {
    Currency().SetCurrency(kCoins, 10);
    Currency().SetCurrency(kGems, 100);
    Record();
    const auto chest = Ref(kChest);

    // From here on commands are held back, and EndChanges sends them as one message. The slots
    // change at once all the same.
    M().BeginChanges(ProgressOperation::OpenChest);
    ASSERT_TRUE(Inv().Obtain(Ref(kCoins, 30), chest, ItemObtainSource::OpenChest));
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), chest, ItemObtainSource::OpenChest));
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 5, kCat), chest, ItemObtainSource::OpenChest));
    ASSERT_TRUE(Inv().Spend(Ref(kGems, 20), ItemSpendReason::None));
    // Four changes are made and nothing is pending yet, which is what the open batch is for.
    EXPECT_TRUE(M().PendingCommands().empty());
    M().EndChanges();

    ASSERT_EQ(M().PendingCommands().size(), 1u);
    const Json& snap = *M().PendingCommands()[0].message;
    EXPECT_EQ(snap["id"], 63);
    // Each change is followed directly by its analytics command: coins 10, cat 4, cards 2, gems
    // spent 66. A reordering would separate an event from its cause.
    EXPECT_EQ(SentIds(), (std::vector<int32_t>{10, 777, 4, 777, 2, 777, 66, 777}));
    EXPECT_EQ(AnalyticsIds(), (std::vector<int32_t>{5, 18, 19, 6}));
    const Json& c = snap["p"]["c"];
    // "v" is the amount added, 30, and not the new balance of 40.
    EXPECT_EQ(c[0]["p"], (Json{{"c", "1001"}, {"v", 30}, {"ca", 1}}));
    EXPECT_EQ(c[2]["p"], (Json{{"o", 0}, {"t", 2}, {"i", kCat}}));
    // Cards name the cat as their owner in "o", whereas the cat itself, above, has owner 0.
    EXPECT_EQ(c[4]["p"], (Json{{"o", kCat}, {"t", 4}, {"i", kCards}, {"c", 5}}));
    EXPECT_EQ(c[6]["p"], (Json{{"c", "2001"}, {"v", 20}, {"ca", 1}}));
    // The analytics event carries the balance after the change: 10 + 30 = 40 here, and 100 - 20 =
    // 80 for the gems below.
    EXPECT_EQ(c[1]["p"]["params"]["ip2"], 40);
    EXPECT_EQ(c[7]["p"]["params"]["ip2"], 80);
    // The operation of the batch is stamped on each inner command, the analytics ones included.
    for (const auto& inner : c) EXPECT_EQ(inner["u"], Json::array({2})) << inner.dump();

    EXPECT_EQ(Count(kCoins), 40);
    EXPECT_EQ(Count(kGems), 80);
    EXPECT_EQ(Count(kCat), 1);
    EXPECT_EQ(Count(kCards, kCat), 5);
    // Currency raises the sync manager's event first, then the inventory's two. The cat and the
    // cards raise just the inventory's pair.
    EXPECT_EQ(events,
              (std::vector<std::string>{"CurrencyAdded 1001", "Obtained 1001", "Changed 1001",
                                        "Obtained 10002", "Changed 10002", "Obtained 2004", "Changed 2004",
                                        "CurrencySpent 2001", "Spent 2001", "Changed 2001"}));
}

// A spend that removes nothing says so and raises nothing: no events, no analytics, no command.
TEST_F(Inventory, ASpendThatRemovesNothingReportsFailureAndStaysSilent) {
    Currency().SetCurrency(kGems, 5);
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::Dev));
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 3, kCat), nullptr, ItemObtainSource::Dev));
    // Taken after the preparations, which send commands of their own.
    const size_t sent = M().PendingCommands().size();
    Record();
    bool actionRan = false;
    const struct {
        // Each case fails by a different check: 6 gems of 5, 4 cards of 3, an item that is not
        // there, and a count of zero.
        const char* name;
        ItemParamsPtr reference;
    } cases[] = {
        {"currency beyond the balance", Ref(kGems, 6)},
        {"cards beyond those held", Ref(kCards, 4, kCat)},
        {"a unique item not held", Ref(41002)},
        {"a zero count", Ref(kGems, 0)},
    };
    for (const auto& c : cases) {
        // The callback belongs to a successful spend, so it must not run for any of these.
        EXPECT_FALSE(Inv().Spend(c.reference, ItemSpendReason::None, [&] { actionRan = true; })) << c.name;
    }
    EXPECT_FALSE(actionRan);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(M().PendingCommands().size(), sent);
    EXPECT_EQ(Count(kGems), 5);
    EXPECT_EQ(Count(kCards, kCat), 3);
}

TEST_F(Inventory, ExchangeChecksEverythingBeforeItChangesAnything) {
    Currency().SetCurrency(kCoins, 100);
    Currency().SetCurrency(kGems, 5);
    ASSERT_TRUE(Inv().Obtain(Ref(9002), nullptr, ItemObtainSource::Dev));
    const size_t sent = M().PendingCommands().size();
    Record();
    const struct {
        const char* name;
        // In the first case the coins are covered, 50 of 100, but 6 gems are asked and 5 held. In
        // the second the new cat could be added, but 9002 is owned already. One bad entry refuses
        // the whole exchange, and an empty side is refused too.
        InventoryManager::List gains, costs;
    } refused[] = {
        {"the second cost is not covered", {Ref(kCat)}, {Ref(kCoins, 50), Ref(kGems, 6)}},
        {"a gain cannot be added (cat owned)", {Ref(kCat), Ref(9002)}, {Ref(kCoins, 50)}},
        {"no costs", {Ref(kCat)}, {}},
        {"no gains", {}, {Ref(kCoins, 50)}},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(Inv().Exchange(c.gains, c.costs, ItemObtainSource::Shop, ItemSpendReason::None))
            << c.name;
    }
    // The coins that could have been paid are still there: nothing is taken first and given back
    // later, or events would show it.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(M().PendingCommands().size(), sent);
    EXPECT_EQ(Count(kCoins), 100);
    EXPECT_EQ(Count(kCat), 0);

    EXPECT_TRUE(Inv().Exchange(Ref(kCat), Ref(kCoins, 50), ItemObtainSource::Shop, ItemSpendReason::None));
    EXPECT_EQ(Count(kCoins), 50);
    EXPECT_EQ(Count(kCat), 1);
    // The cost is taken before the gain is given, so listeners see the spend first.
    EXPECT_EQ(events.front(), "CurrencySpent 1001");
}

// Every refused obtain leaves slots, events and the stream untouched.
TEST_F(Inventory, RefusedObtainsChangeNothing) {
    // Leaves room for exactly 5 more coins, so adding 10 would pass the largest 32-bit number.
    Currency().SetCurrency(kCoins, std::numeric_limits<int32_t>::max() - 5);
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::Dev));
    // Leaves room for one more trophy; the case below asks for 2.
    ASSERT_TRUE(Inv().Obtain(Ref(7003, std::numeric_limits<int32_t>::max() - 1, kCat), nullptr,
                             ItemObtainSource::Dev));
    // 90 of the 100 cards the cat can use, so 10 more fit and 11 do not.
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 90, kCat), nullptr, ItemObtainSource::Dev));
    const size_t sent = M().PendingCommands().size();
    Record();
    const struct {
        const char* name;
        ItemParamsPtr reference;
    } cases[] = {
        {"coins past the largest count", Ref(kCoins, 10)},
        {"cat trophies past the largest count", Ref(7003, 2, kCat)},
        {"cards past the cards needed to the top level", Ref(kCards, 11, kCat)},
        {"a cat already owned", Ref(kCat)},
        {"cards owned by the player", Ref(kCards, 1)},
        {"coins owned by a cat", Ref(kCoins, 1, kCat)},
        {"a countable item with count 0", Ref(kChest, 0)},
        {"currency with count 0", Ref(kGems, 0)},
    };
    // A refused obtain returns null, which is the only sign a caller gets here.
    for (const auto& c : cases)
        EXPECT_EQ(Inv().Obtain(c.reference, nullptr, ItemObtainSource::Dev), nullptr) << c.name;
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(M().PendingCommands().size(), sent);
    EXPECT_EQ(Count(kCoins), std::numeric_limits<int32_t>::max() - 5);
    EXPECT_EQ(Count(7003, kCat), std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(Count(kCards, kCat), 90);
    EXPECT_TRUE(tw.HasLineContaining("SpendItem[2001[Currency_Gems]: c=0]: itemParams has invalid count"));

    // exactly up to the bound is accepted
    EXPECT_TRUE(Inv().Obtain(Ref(kCards, 10, kCat), nullptr, ItemObtainSource::Dev));
    // 5 coins fill the count to the largest number itself, which is still allowed.
    EXPECT_TRUE(Inv().Obtain(Ref(kCoins, 5), nullptr, ItemObtainSource::Dev));
    EXPECT_EQ(Count(kCoins), std::numeric_limits<int32_t>::max());
}

TEST_F(Inventory, VacantCardsAreBoundedByTheStorageAndKeepTheirBatches) {
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::Dev));
    // The limit follows from the cats owned. With one cat at level 1 it is 10 + 20 + 30 + 40 =
    // 100.
    const int32_t max = Inv().GetById(1004)->MaxCount();  // the cards the owned cat still needs
    ASSERT_EQ(max, 100);
    // 99 are held after this. Adding 2 would make 101 and is refused whole, not cut to fit, and
    // then adding 1 reaches the limit.
    ASSERT_TRUE(Inv().Obtain(Ref(1004, max - 1), nullptr, ItemObtainSource::Dev));
    EXPECT_EQ(Inv().Obtain(Ref(1004, 2), nullptr, ItemObtainSource::Dev), nullptr);
    EXPECT_TRUE(Inv().Obtain(Ref(1004, 1), nullptr, ItemObtainSource::Dev));
    // Each obtain stays a batch of its own, so the 99 and the 1 are not summed.
    EXPECT_EQ(Items().CardBatches(), (std::vector<int32_t>{max - 1, 1}));
    // The command carries the full list of batches, not just the amount that was added.
    EXPECT_EQ((*M().PendingCommands().back().message)["p"]["v"], Json::array({max - 1, 1}));
    EXPECT_TRUE(Inv().Spend(Ref(1004, max - 1), ItemSpendReason::None));
    // 99 of 100 are gone and one batch of 1 is left; a batch that is used up does not stay behind
    // as a zero.
    EXPECT_EQ(Items().CardBatches(), (std::vector<int32_t>{1}));
}

TEST_F(Inventory, LookupsShareOneObjectAndAnswerForUnheldCurrency) {
    // A lookup gives the one shared object of that id and sets its count from the reference. The
    // next lookup by id puts the count back to 1, so a count should be read at once and not from a
    // pointer kept across lookups.
    EXPECT_EQ(Inv().GetOrCreate(*Ref(kChest, 5))->Count(), 5);
    EXPECT_EQ(Inv().GetById(kChest)->Count(), 1);
    EXPECT_EQ(Inv().GetById(kChest), Inv().GetOrCreate(*Ref(kChest, 3)));
    // A currency counts as contained even with a balance of 0. Other items, such as the cat below,
    // have to be held.
    EXPECT_TRUE(Inv().Contains(Ref(kGems)));
    EXPECT_EQ(Count(kGems), 0);
    EXPECT_FALSE(Inv().Contains(Ref(kCat)));
    // An empty list of costs is always covered. Exchange refuses one by a check of its own.
    EXPECT_TRUE(Inv().HasEnoughAll({}));
    EXPECT_EQ(ItemParams::Create(kCat)->Item(), Inv().GetById(kCat));  // item references reach this inventory
}

TEST_F(Inventory, EveryChestOfOneObtainIsReported) {
    ASSERT_TRUE(
        Inv().Obtain(Ref(kChest, 1), nullptr, ItemObtainSource::Shop));  // outside the lobby: no sound
    // The controller stands for being in the lobby. It is created after the first chest, so that
    // chest adds nothing to the play count.
    tw.world().CreateGameObject("LobbySounds")->AddComponent<Sound::InLobbyInterfaceSoundsController>();
    // Three chests in one call have to give three sounds and three events, not one for the call.
    ASSERT_TRUE(Inv().Obtain(Ref(kChest, 3), nullptr, ItemObtainSource::Shop, nullptr, "product.x"));
    EXPECT_EQ(Audio::AudioSystem::Current().PlayCount(Sound::InLobbyInterfaceSoundsController::ChestReady),
              3);
    // One event from the first chest and three from the second call.
    EXPECT_EQ(AnalyticsIds(), (std::vector<int32_t>{16, 16, 16, 16}));
    EXPECT_EQ(Count(kChest), 4);
}

TEST_F(Inventory, SeasonResetSpendsOnlyTrophiesAboveTheLimit) {
    const struct {
        // With a limit of 500 the first cat loses 200 and the second loses 1. The third sits
        // exactly on the limit and the fourth below it, so neither is touched.
        int32_t cat, trophies, after;
    } cats[] = {{kCat, 700, 500}, {9002, 501, 500}, {41002, 500, 500}, {29002, 10, 10}};
    for (const auto& c : cats) {
        ASSERT_TRUE(Inv().Obtain(Ref(c.cat), nullptr, ItemObtainSource::Dev));
        ASSERT_TRUE(Inv().Obtain(Ref(7003, c.trophies, c.cat), nullptr, ItemObtainSource::Dev));
    }
    const size_t sent = M().PendingCommands().size();
    Inv().ResetSeasonTrophies(500);
    for (const auto& c : cats) EXPECT_EQ(Count(7003, c.cat), c.after) << c.cat;
    // One command for each of the two reduced cats. The cats within the limit send nothing, and no
    // analytics command is added.
    EXPECT_EQ(SentIds().size(), sent + 2);
    EXPECT_EQ((*M().PendingCommands().back().message)["id"], 13);
}

TEST_F(Inventory, AnalyticsOffOrExcludedSendsNoAnalyticsCommand) {
    auto& analytics = Analytics::InhouseAnalytics::Instance();
    // 5 is the event that obtaining coins sends, as the chest test shows.
    analytics.IgnoredEventIds.insert(5);
    ASSERT_TRUE(Inv().Obtain(Ref(kCoins, 1), nullptr, ItemObtainSource::Dev));
    // The list is cleared before analytics is switched off, so that the second obtain tests the
    // switch alone.
    analytics.IgnoredEventIds.clear();
    analytics.SetEnabled(false);
    ASSERT_TRUE(Inv().Obtain(Ref(kCoins, 1), nullptr, ItemObtainSource::Dev));
    EXPECT_TRUE(AnalyticsIds().empty());
    // Both obtains still send their own command, 10: leaving out the event does not leave out the
    // change.
    EXPECT_EQ(SentIds(), (std::vector<int32_t>{10, 10}));
}

TEST_F(Inventory, NamedAndTypedLookupsFindOwnedItemsOrTheCachedObject) {
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::None));
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 7, kCat), nullptr, ItemObtainSource::None));
    const std::string cards = Inv().GetById(kCards)->Name();
    const std::string cat = Inv().GetById(kCat)->Name();

    // The owner is part of the search. This cat holds 7 cards, so the owned item is found with
    // that count.
    auto owned = Inv().FindOrGetByName<CatCardItem>(ItemType::CatCard, cards, kCat);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->Count(), 7);
    // Another owner holds none, so the shared object comes back with a count of 1. A result
    // therefore does not prove that the item is owned.
    auto other = Inv().FindOrGetByName(ItemType::CatCard, cards, kCat + 1);  // not held: the cached object
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Count(), 1);
    // The item exists, but it is not of the class asked for, and the result is null instead of a
    // wrong cast.
    EXPECT_FALSE(Inv().FindOrGetByName<CatItem>(ItemType::CatCard, cards, kCat));  // another class
    EXPECT_TRUE(Inv().IsDefined(ItemType::Cat, cat));
    EXPECT_EQ(Inv().GetByTypeAndName<CatItem>(ItemType::Cat, cat), Inv().GetById(kCat));

    const auto cats = Inv().GetOwnedItems<CatItem>(0);
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0]->Id(), kCat);
    // Without a list of ids the whole catalogue is searched, owned or not, which is why it matches
    // the number of defined cats.
    const auto catalog = Inv().GetCatalogItemsOf<CatItem>(0);
    EXPECT_EQ(catalog.size(), Inv().GetDefinedItems<CatItem>(ItemType::Cat).size());
    EXPECT_GT(catalog.size(), 1u);
    // Ids whose item is of another class are left out silently, so the result can be shorter than
    // the list.
    const auto chosen = Inv().GetCatalogItemsOf<CatItem>(std::vector<int32_t>{kCoins, kCat}, 0);
    ASSERT_EQ(chosen.size(), 1u);  // coins are no cat
    EXPECT_EQ(chosen[0]->Id(), kCat);
}

TEST_F(Inventory, AnalyticsCommonParametersFollowTheSlots) {
    ProgressSlotRegistry::GetAs<LevelingSlot>(ProgressSlotId::Leveling)->SetLevel(4);
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::None));
    // The cards are only held and not used, so the cat stays at level 1 and "cp" below still
    // begins with 1.
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 7, kCat), nullptr, ItemObtainSource::None));
    ASSERT_TRUE(Inv().Obtain(Ref(TrophySlot::kPlayerTrophies, 30), nullptr, ItemObtainSource::None));
    // The season number, 6, comes back in the event as "bp_s".
    ProgressOperations::BattlePassStartSeason(100, 6);
    // The parameters are written into the object passed in. It starts empty, so the comparison
    // below shows the complete set.
    Json event = Json::object();
    Analytics::AnalyticsEvents::AddCommonParameters(event);
    // One of the catalogue's 17 cats, at level 1; no pass item owned.
    EXPECT_EQ(event, (Json{{"pg", "Common"}, {"pl", 4}, {"t", 30}, {"ct", "1/17"}, {"cp", "1/170"},
                           {"bp_st", 0}, {"bp_s", 6}}));
}
