#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/MarkersSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "progress/slots/UtilityIdsSlot.h"
#include "progress/sync/ProgressOperations.h"

using namespace Quillory;
using Engine::Json;

namespace {

class ProgressOperationsTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        ProgressSlotRegistry::ClearAllSlots();
    }
    ProgressSyncManager& M() { return ProgressSyncManager::Instance(); }
    template <class T>
    T& Slot(ProgressSlotId id) {
        return *ProgressSlotRegistry::GetAs<T>(id);
    }
    size_t Sent() const { return ProgressSyncManager::Instance().PendingCommands().size(); }
    const Json& Last() { return *M().PendingCommands().back().message; }
    static CurrencyItem Gems(int32_t count) { return CurrencyItem(*ItemParams::Create(2001, count)); }
};

}  // namespace

TEST_F(ProgressOperationsTest, ReplaceUtilityIdReportsWhatEachHalfDid) {
    const struct {
        std::vector<int32_t> held;
        std::optional<Json> payload;  // none: nothing is sent
        std::vector<int32_t> after;
    } cases[] = {
        {{4}, Json{{"3", "4,7"}}, {7}},
        {{}, Json{{"1", "7"}}, {7}},
        {{4, 7}, Json{{"2", "4"}}, {7}},
        {{7}, std::nullopt, {7}},
    };
    for (const auto& c : cases) {
        auto& ids = Slot<UtilityIdsSlot>(ProgressSlotId::UtilityIds);
        ids.Clear();
        for (int32_t id : c.held) ids.AddId(id);
        const size_t before = Sent();
        ProgressOperations::ReplaceUtilityId(7, 4);
        if (c.payload) {
            ASSERT_EQ(Sent(), before + 1) << c.payload->dump();
            EXPECT_EQ(Last()["id"], 69);
            EXPECT_EQ(Last()["p"], *c.payload);
            EXPECT_TRUE(Last()["h"].contains("15"));  // the utility-id slot's hash
        } else {
            EXPECT_EQ(Sent(), before);
        }
        EXPECT_EQ(ids.ToList(), c.after);
    }
}

TEST_F(ProgressOperationsTest, CurrencyAddAndSpendEdges) {
    auto& currency = Slot<CurrencySlot>(ProgressSlotId::Currency);
    int32_t added = 0, spent = 0;
    M().CurrencyAdded.Add([&](const std::shared_ptr<CurrencyItem>&) { ++added; });
    M().CurrencySpent.Add([&](const std::shared_ptr<CurrencyItem>& c) {
        ++spent;
        EXPECT_EQ(c->Count(), currency.CountOf(2001));  // raised with the new balance
    });

    EXPECT_FALSE(ProgressOperations::AddCurrency(Gems(0), CurrencyChangeKind::Regular));
    EXPECT_EQ(added, 0);
    EXPECT_EQ(Sent(), 0u);
    EXPECT_THROW(ProgressOperations::AddCurrency(Gems(-1), CurrencyChangeKind::Regular),
                 std::invalid_argument);
    EXPECT_THROW(ProgressOperations::SpendCurrency(Gems(-1), CurrencyChangeKind::Regular),
                 std::invalid_argument);

    ASSERT_TRUE(ProgressOperations::AddCurrency(Gems(5), CurrencyChangeKind::Regular));
    EXPECT_EQ(Last()["p"], (Json{{"c", "2001"}, {"v", 5}, {"ca", 1}}));
    EXPECT_FALSE(ProgressOperations::SpendCurrency(Gems(6), CurrencyChangeKind::Regular));
    EXPECT_EQ(currency.CountOf(2001), 5);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(ProgressOperations::SpendCurrency(Gems(0), CurrencyChangeKind::Regular));
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(ProgressOperations::SpendCurrency(Gems(5), CurrencyChangeKind::None));
    EXPECT_EQ(currency.CountOf(2001), 0);
    EXPECT_EQ(Last()["id"], 66);
    EXPECT_EQ(Last()["p"], (Json{{"c", "2001"}, {"v", 5}, {"ca", 0}}));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(spent, 1);
}

TEST_F(ProgressOperationsTest, WrongIdsAndKeysAreLoggedAndChangeNothing) {
    EXPECT_FALSE(ProgressOperations::AddTrophy(*ItemParams::Create(1001, 3)));
    EXPECT_TRUE(tw.HasLineContaining("Wrong Add Trophy Index! 1001"));
    EXPECT_FALSE(ProgressOperations::RemoveTrophy(*ItemParams::Create(1001, 3)));
    EXPECT_TRUE(tw.HasLineContaining("Wrong Remove Trophy Index! 1001"));
    EXPECT_FALSE(ProgressOperations::AddItemConsumable(*ItemParams::Create(-1, 3)));
    EXPECT_TRUE(tw.HasLineContaining("InventoryAddConsumableItem ERROR_INDEX None_: "));
    ProgressOperations::AddUtilityValue(UtilityKey::None, Json(1));
    EXPECT_TRUE(tw.HasLineContaining("Tring to Add NONE key"));
    ProgressOperations::RemoveUtilityValue(UtilityKey::ShopTakenGifts, Json(1));  // not held
    EXPECT_EQ(Sent(), 0u);

    ProgressOperations::AddUtilityValue(UtilityKey::ShopTakenGifts, Json(2));
    EXPECT_EQ(Last()["p"], (Json{{"1", {{"3", 2}}}}));
    ProgressOperations::RemoveUtilityValue(UtilityKey::ShopTakenGifts, std::nullopt);
    EXPECT_EQ(Last()["p"], (Json{{"2", {{"3", nullptr}}}}));
    EXPECT_FALSE(Slot<UtilityDictionarySlot>(ProgressSlotId::UtilityDictionary).Contains(3));
}

TEST_F(ProgressOperationsTest, MarkerUpdatesSendOnlyWhatChanged) {
    ProgressOperations::UpdateMarkers({}, {});
    EXPECT_EQ(Sent(), 0u);
    ProgressOperations::UpdateMarkers({{"a.b", 2}}, {});
    EXPECT_EQ(Last()["id"], 27);
    EXPECT_EQ(Last()["p"], (Json{{"u", {{"a.b", 2}}}}));
    ProgressOperations::UpdateMarkers({}, {"a.b"});
    EXPECT_EQ(Last()["p"], (Json{{"r", {"a.b"}}}));
    EXPECT_EQ(Slot<MarkersSlot>(ProgressSlotId::Markers).GetCount(), 0);
}

TEST_F(ProgressOperationsTest, ATaskResetDuringAMatchStaysLocal) {
    auto& tasks = Slot<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    bool running = true;
    ProgressOperations::GetHooks().isMatchRunning = [&] { return running; };
    tasks.SetProgress("1.5", 3);
    ProgressOperations::GameTaskReset("1.5");
    EXPECT_FALSE(tasks.Record().TaskProgresses.count("1.5"));
    EXPECT_EQ(Sent(), 0u);

    running = false;
    tasks.SetProgress("1.5", 3);
    ProgressOperations::GameTaskReset("1.5");
    EXPECT_EQ(Last()["id"], 38);
    EXPECT_EQ(Last()["p"], (Json{{"i", "1.5"}}));
    ProgressOperations::GameTaskReset("1.5");  // nothing left to reset
    EXPECT_EQ(Sent(), 1u);
}

TEST_F(ProgressOperationsTest, AnalyticsCommandsCarryNoSlotsAndDropNullParameters) {
    ProgressOperations::GetHooks().addCommonParameters = [](Json& p) { p["lvl"] = 3; };
    EXPECT_TRUE(ProgressOperations::SendAnalyticsEvent(5, Json{{"a", 1}, {"b", nullptr}}));
    EXPECT_EQ(Last()["id"], 777);
    EXPECT_EQ(Last()["p"], (Json{{"eid", 5}, {"lvl", 3}, {"params", {{"a", 1}}}}));
    EXPECT_EQ(Last()["h"], Json::object());
}

// Each operation changes its slot first, then queues its command with that slot's hash and saves it.
TEST_F(ProgressOperationsTest, SlotChangesBecomeTheirCommands) {
    const struct {
        const char* name;
        std::function<void()> run;
        int32_t command;
        Json payload;
        ProgressSlotId slot;
    } cases[] = {
        {"nick", [] { ProgressOperations::SetNick("Tom"); }, 1, {{"n", "Tom"}}, ProgressSlotId::PlayerInfo},
        {"avatar", [] { ProgressOperations::SetAvatarIndex(4); }, 67, {{"a", 4}}, ProgressSlotId::PlayerInfo},
        {"equip",
         [] { ProgressOperations::EquipAbility(9002, 5); },
         6,
         {{"o", 9002}, {"a", 5}},
         ProgressSlotId::EquippedAbilities},
        {"unequip",
         [] { ProgressOperations::UnequipAbility(9002, 5); },
         7,
         {{"o", 9002}, {"a", 5}},
         ProgressSlotId::EquippedAbilities},
        {"chest history",
         [] {
             ProgressOperations::SetNewChestHistory("tco", {1, 2});
         },
         8,
         {{"h", "tco"}, {"v", {1, 2}}},
         ProgressSlotId::ChestsOpenHistory},
        {"statistic",
         [] { ProgressOperations::UpdatePlayerStatistic("wins", Json(3)); },
         11,
         {{"wins", 3}},
         ProgressSlotId::PlayerStatistics},
        {"season id",
         [] { ProgressOperations::SetTrophyRoadSeasonId(12); },
         16,
         {{"o", 12}},
         ProgressSlotId::Trophy},
        {"clear rewards", [] { ProgressOperations::ClearObtainedRewards(); }, 15, Json::object(),
         ProgressSlotId::Trophy},
        {"unobtained add",
         [] { ProgressOperations::AddUnobtainedReward(8); },
         19,
         {{"t", {8}}},
         ProgressSlotId::Trophy},
        {"unobtained remove",
         [] { ProgressOperations::RemoveUnobtainedReward(8); },
         19,
         {{"t", Json::array()}},
         ProgressSlotId::Trophy},
        {"context queues",
         [] {
             ProgressOperations::SetCalendaryContextOffersQueue(
                 tsl::ordered_map<int32_t, std::vector<std::string>>{{1, {"x"}}});
         },
         47,
         {{"c", {{"1", {"x"}}}}},
         ProgressSlotId::OfferSlots},
        {"conditions",
         [] { ProgressOperations::SetCalendaryCompletedConditions(tsl::ordered_set<std::string>{"won"}); },
         48,
         {{"c", {"won"}}},
         ProgressSlotId::OfferSlots},
        {"daily time",
         [] { ProgressOperations::SetDailySlotUpdatedTime(Engine::DateTime::UnixEpoch().AddSeconds(90.6)); },
         49,
         {{"t", 91}},
         ProgressSlotId::OfferSlots},
    };
    for (const auto& c : cases) {
        const size_t before = Sent();
        c.run();
        ASSERT_EQ(Sent(), before + 1) << c.name;
        EXPECT_EQ(Last()["id"], c.command) << c.name;
        EXPECT_EQ(Last()["p"], c.payload) << c.name;
        auto& slot = ProgressSlotRegistry::Get(c.slot);
        EXPECT_EQ(Last()["h"], (Json{{SlotIdText(c.slot), slot.Hash()}})) << c.name;
        EXPECT_FALSE(slot.SaveText().empty()) << c.name;
        EXPECT_EQ(prefs().GetStringOrEmpty(slot.StorageKey()), slot.SaveText()) << c.name;  // saved
    }
    // no change, no command
    const size_t before = Sent();
    EXPECT_FALSE(ProgressOperations::UnequipAbility(9002, 5));
    ProgressOperations::SetCalendaryContextOffersQueue(std::nullopt);
    ProgressOperations::SetCalendaryCompletedConditions(std::nullopt);
    EXPECT_EQ(Sent(), before);
}
