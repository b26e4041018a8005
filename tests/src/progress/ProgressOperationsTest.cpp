/*
 * Checks the operations layer, where one call changes a progress slot and queues a numbered
 * command for the server. A test puts a slot into a known state, runs an operation, then compares
 * the manager's pending commands, the slot and often the stored text. In a queued message "id" is
 * the command, "p" its payload and "h" the hashes of the slots it touched. Calls that change
 * nothing are checked as closely as those that do, by the pending count staying the same. The
 * large tables run their rows in order on shared slots, so a row may rely on what an earlier one
 * left behind.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/GameModesRotationSlot.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/MarkersSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TapRewardsSlot.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "progress/slots/UtilityIdsSlot.h"
#include "progress/sync/ProgressOperations.h"

using namespace Quillory;
using Engine::Json;

namespace {

// Slots are reached through static registry calls and are shared with the operations under test,
// so they are cleared before each test. The base set-up has to run first, as it prepares the
// store, the player and the manager's hooks.
class ProgressOperationsTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        ProgressSlotRegistry::ClearAllSlots();
    }
    ProgressSyncManager& M() { return ProgressSyncManager::Instance(); }
    template <class T>
    T& Slot(ProgressSlotId id) {
        // This is the same object the operations change, so a test can prepare it directly and
        // read the outcome from it. T has to be the class registered for the id, because the
        // pointer is dereferenced at once.
        return *ProgressSlotRegistry::GetAs<T>(id);
    }
    // Counts the commands waiting in the manager. Tests compare it before and after a call, since
    // a slot changed directly adds nothing here.
    size_t Sent() const { return ProgressSyncManager::Instance().PendingCommands().size(); }
    // Gives the newest message and needs at least one pending command. That is why the table tests
    // assert the count first: without a new command this would show the previous row's message.
    const Json& Last() { return *M().PendingCommands().back().message; }
    // Builds an amount of currency 2001. Zero and negative counts are passed in on purpose by the
    // edge tests.
    static CurrencyItem Gems(int32_t count) { return CurrencyItem(*ItemParams::Create(2001, count)); }
};

}  // namespace

// The call adds 7 and removes 4, and the payload key tells which half took effect: "1" for the add
// alone, "2" for the removal alone, "3" for both, written as removed id, comma, added id. With {4,
// 7} held, 7 is already there, so the payload is {"2": "4"}.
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
        // The rows share one slot, so each starts by emptying it and filling in its own ids. This
        // goes straight to the slot, and the count is read afterwards, so it covers the operation
        // alone.
        ids.Clear();
        for (int32_t id : c.held) ids.AddId(id);
        const size_t before = Sent();
        ProgressOperations::ReplaceUtilityId(7, 4);
        if (c.payload) {
            // A fatal check, because the lines below read the newest message and would otherwise
            // look at an earlier row's.
            ASSERT_EQ(Sent(), before + 1) << c.payload->dump();
            EXPECT_EQ(Last()["id"], 69);
            EXPECT_EQ(Last()["p"], *c.payload);
            EXPECT_TRUE(Last()["h"].contains("15"));  // the utility-id slot's hash
        } else {
            EXPECT_EQ(Sent(), before);
        }
        // The list is compared in both branches, so a call that sends nothing must also leave the
        // ids as they were.
        EXPECT_EQ(ids.ToList(), c.after);
    }
}

TEST_F(ProgressOperationsTest, CurrencyAddAndSpendEdges) {
    auto& currency = Slot<CurrencySlot>(ProgressSlotId::Currency);
    int32_t added = 0, spent = 0;
    M().CurrencyAdded.Add([&](const std::shared_ptr<CurrencyItem>&) { ++added; }).Detach();
    M().CurrencySpent.Add([&](const std::shared_ptr<CurrencyItem>& c) {
        ++spent;
        // The event carries the balance after the change, while the command carries the amount.
        // Spending 5 out of 5 raises the event with 0 and sends "v" as 5.
        EXPECT_EQ(c->Count(), currency.CountOf(2001));  // raised with the new balance
    }).Detach();

    // Adding zero reports false without an event or a command. Spending zero, further down,
    // reports true but sends nothing either.
    EXPECT_FALSE(ProgressOperations::AddCurrency(Gems(0), CurrencyChangeKind::Regular));
    EXPECT_EQ(added, 0);
    EXPECT_EQ(Sent(), 0u);
    // A negative count is an error by the caller and throws, unlike zero or too little money,
    // which are answered by the return value.
    EXPECT_THROW(ProgressOperations::AddCurrency(Gems(-1), CurrencyChangeKind::Regular),
                 std::invalid_argument);
    EXPECT_THROW(ProgressOperations::SpendCurrency(Gems(-1), CurrencyChangeKind::Regular),
                 std::invalid_argument);

    ASSERT_TRUE(ProgressOperations::AddCurrency(Gems(5), CurrencyChangeKind::Regular));
    EXPECT_EQ(Last()["p"], (Json{{"c", "2001"}, {"v", 5}, {"ca", 1}}));
    // 6 out of 5 is refused whole: the balance stays at 5 and the count stays at the one command
    // from the add.
    EXPECT_FALSE(ProgressOperations::SpendCurrency(Gems(6), CurrencyChangeKind::Regular));
    EXPECT_EQ(currency.CountOf(2001), 5);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(ProgressOperations::SpendCurrency(Gems(0), CurrencyChangeKind::Regular));
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(ProgressOperations::SpendCurrency(Gems(5), CurrencyChangeKind::None));
    EXPECT_EQ(currency.CountOf(2001), 0);
    EXPECT_EQ(Last()["id"], 66);
    // "ca" is the number of the change kind, 0 for None here and 1 for Regular in the add above.
    EXPECT_EQ(Last()["p"], (Json{{"c", "2001"}, {"v", 5}, {"ca", 0}}));
    // One each, so neither the zero amounts, the throwing calls nor the refused spend raised an
    // event.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(spent, 1);
}

TEST_F(ProgressOperationsTest, WrongIdsAndKeysAreLoggedAndChangeNothing) {
    // A wrong id is answered with false and a log line, not with an exception as a negative
    // currency count is.
    EXPECT_FALSE(ProgressOperations::AddTrophy(*ItemParams::Create(1001, 3)));
    EXPECT_TRUE(tw.HasLineContaining("Wrong Add Trophy Index! 1001"));
    EXPECT_FALSE(ProgressOperations::RemoveTrophy(*ItemParams::Create(1001, 3)));
    EXPECT_TRUE(tw.HasLineContaining("Wrong Remove Trophy Index! 1001"));
    EXPECT_FALSE(ProgressOperations::AddItemConsumable(*ItemParams::Create(-1, 3)));
    EXPECT_TRUE(tw.HasLineContaining("InventoryAddConsumableItem ERROR_INDEX None_: "));
    ProgressOperations::AddUtilityValue(UtilityKey::None, Json(1));
    EXPECT_TRUE(tw.HasLineContaining("Tring to Add NONE key"));
    ProgressOperations::RemoveUtilityValue(UtilityKey::ShopTakenGifts, Json(1));  // not held
    // Covers all the calls above together, including the removal from a key that is not held,
    // which has no log check of its own.
    EXPECT_EQ(Sent(), 0u);

    ProgressOperations::AddUtilityValue(UtilityKey::ShopTakenGifts, Json(2));
    // The outer key is the kind of change, "1" for add and "2" for remove. The inner "3" is the
    // number of the ShopTakenGifts key.
    EXPECT_EQ(Last()["p"], (Json{{"1", {{"3", 2}}}}));
    // Without a value the whole key is dropped, not one entry in it. The command says so with null
    // in place of the value.
    ProgressOperations::RemoveUtilityValue(UtilityKey::ShopTakenGifts, std::nullopt);
    EXPECT_EQ(Last()["p"], (Json{{"2", {{"3", nullptr}}}}));
    EXPECT_FALSE(Slot<UtilityDictionarySlot>(ProgressSlotId::UtilityDictionary).Contains(3));
}

TEST_F(ProgressOperationsTest, MarkerUpdatesSendOnlyWhatChanged) {
    // With both lists empty there is nothing to report, so no command is queued.
    ProgressOperations::UpdateMarkers({}, {});
    EXPECT_EQ(Sent(), 0u);
    ProgressOperations::UpdateMarkers({{"a.b", 2}}, {});
    EXPECT_EQ(Last()["id"], 27);
    // The payload has "u" for updates and "r" for removals, and a half with nothing in it is left
    // out, not sent empty.
    EXPECT_EQ(Last()["p"], (Json{{"u", {{"a.b", 2}}}}));
    ProgressOperations::UpdateMarkers({}, {"a.b"});
    EXPECT_EQ(Last()["p"], (Json{{"r", {"a.b"}}}));
    EXPECT_EQ(Slot<MarkersSlot>(ProgressSlotId::Markers).GetCount(), 0);
}

TEST_F(ProgressOperationsTest, ATaskResetDuringAMatchStaysLocal) {
    auto& tasks = Slot<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    bool running = true;
    // The hook reads the local variable at every call, so changing the variable later moves the
    // same test from inside a match to outside it.
    ProgressOperations::GetHooks().isMatchRunning = [&] { return running; };
    tasks.SetProgress("1.5", 3);
    ProgressOperations::GameTaskReset("1.5");
    // The task is gone from the slot even though the server is not told.
    EXPECT_FALSE(tasks.Record().TaskProgresses.count("1.5"));
    EXPECT_EQ(Sent(), 0u);

    running = false;
    // The earlier reset removed the task, so it needs progress again before a second reset has
    // something to send.
    tasks.SetProgress("1.5", 3);
    ProgressOperations::GameTaskReset("1.5");
    EXPECT_EQ(Last()["id"], 38);
    EXPECT_EQ(Last()["p"], (Json{{"i", "1.5"}}));
    // The count of 1 below belongs to the previous reset; a task that holds nothing gives no
    // second command.
    ProgressOperations::GameTaskReset("1.5");  // nothing left to reset
    EXPECT_EQ(Sent(), 1u);
}

TEST_F(ProgressOperationsTest, AnalyticsCommandsCarryNoSlotsAndDropNullParameters) {
    // The hook's values land beside "eid" at the top of the payload, while the event's own
    // parameters are nested under "params". Null "b" is dropped from there.
    ProgressOperations::GetHooks().addCommonParameters = [](Json& p) { p["lvl"] = 3; };
    EXPECT_TRUE(ProgressOperations::SendAnalyticsEvent(5, Json{{"a", 1}, {"b", nullptr}}));
    EXPECT_EQ(Last()["id"], 777);
    EXPECT_EQ(Last()["p"], (Json{{"eid", 5}, {"lvl", 3}, {"params", {{"a", 1}}}}));
    EXPECT_EQ(Last()["h"], Json::object());
}

// Each operation changes its slot first, then queues its command with that slot's hash and saves it.
TEST_F(ProgressOperationsTest, SlotChangesBecomeTheirCommands) {
    // The order of the rows matters. "unequip" needs the ability that "equip" put in, and
    // "unobtained remove" takes away the 8 added just before it, which is why its list is empty.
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
        // In the daily time row 90.6 seconds after the epoch are expected as 91, so the time is
        // rounded and not cut to whole seconds.
        EXPECT_EQ(Last()["p"], c.payload) << c.name;
        auto& slot = ProgressSlotRegistry::Get(c.slot);
        // The hash is taken from the slot after the call and must equal the one sent, so the
        // command has to be built after the change. Comparing the whole object also shows that no
        // other slot is listed.
        EXPECT_EQ(Last()["h"], (Json{{SlotIdText(c.slot), slot.Hash()}})) << c.name;
        // An empty text could equal the empty result for a key that was not stored, and the next
        // check would then pass without a save.
        EXPECT_FALSE(slot.SaveText().empty()) << c.name;
        EXPECT_EQ(prefs().GetStringOrEmpty(slot.StorageKey()), slot.SaveText()) << c.name;  // saved
    }
    // no change, no command
    const size_t before = Sent();
    // The table has already unequipped this ability, so there is nothing left to take off.
    EXPECT_FALSE(ProgressOperations::UnequipAbility(9002, 5));
    // An empty optional means leave as is: the queues and conditions stored by the table are not
    // cleared and no command goes out.
    ProgressOperations::SetCalendaryContextOffersQueue(std::nullopt);
    ProgressOperations::SetCalendaryCompletedConditions(std::nullopt);
    EXPECT_EQ(Sent(), before);
}

// Q saves the slot, S sends without saving, S+ sends and then saves, N sends at once under a new
// index without saving.
TEST_F(ProgressOperationsTest, TaskPassGiftAndRewardOperationsBecomeTheirCommands) {
    // The tag decides one thing in the loop, whether the stored text must have changed. Q and
    // SPlus expect a save, S and N expect none.
    enum Queue { Q, S, SPlus, N };
    // Rows on the same slot build on each other. The refresh swaps out 2.1 from the "current
    // tasks" row, "storage remove" takes back the 3 added under "k", and "setting removed" drops
    // the 9 set one row earlier. Moving a row can change the payload or the final state checked
    // after the loop.
    const struct {
        const char* name;
        std::function<void()> run;
        int32_t command;
        Json payload;
        ProgressSlotId slot;
        Queue queue;
    } cases[] = {
        {"pass reward", [] { ProgressOperations::BattlePassGiveReward(3, TypeReward::Paid); }, 20,
         {{"l", 3}, {"t", 1}}, ProgressSlotId::BattlePass, Q},
        {"pass start", [] { ProgressOperations::BattlePassStartSeason(5000000000LL, 4); }, 21,
         {{"t", 5000000000LL}, {"c", 4}}, ProgressSlotId::BattlePass, Q},
        {"pass fake end", [] { ProgressOperations::BattlePassFakeEndSeason(); }, 24, {{"f", 1}},
         ProgressSlotId::BattlePass, Q},
        {"pass mark end", [] { ProgressOperations::BattlePassMarkEndSeason(); }, 25, {{"m", 1}},
         ProgressSlotId::BattlePass, S},
        {"pass end", [] { ProgressOperations::BattlePassEndSeason(6000000000LL); }, 22, {{"t", 6000000000LL}},
         ProgressSlotId::BattlePass, Q},
        {"current tasks", [] { ProgressOperations::UpdateCurrentTasks(2, {"2.1", "2.2"}); }, 30,
         {{"t", {"2.1", "2.2"}}, {"tt", 2}}, ProgressSlotId::GameTasksSystem, Q},
        {"daily day", [] { ProgressOperations::UpdateSaveDayDailyTasks(20); }, 31, {{"d", 20}},
         ProgressSlotId::GameTasksSystem, Q},
        {"refresh", [] { ProgressOperations::RefreshDailyTask("2.1", "2.3", 21); }, 32,
         {{"r", "2.1"}, {"a", "2.3"}, {"d", 21}}, ProgressSlotId::GameTasksSystem, Q},
        {"clear used", [] { ProgressOperations::ClearUsedQuests(); }, 33, {{"tt", 2}},
         ProgressSlotId::GameTasksSystem, Q},
        {"daily gifts", [] { ProgressOperations::UpdateCurrentDailyGifts(20, 1); }, 39, {{"d", 20}, {"i", 1}},
         ProgressSlotId::GameTasksSystem, Q},
        {"opened gifts", [] { ProgressOperations::UpdateOpenedDailyGifts(1, 700); }, 40, {{"i", 1}, {"t", 700}},
         ProgressSlotId::GameTasksSystem, Q},
        {"bonus gifts", [] { ProgressOperations::UpdateCurrentBonusGifts(2); }, 41, {{"i", 2}},
         ProgressSlotId::GameTasksSystem, Q},
        {"storage add", [] { ProgressOperations::GameTaskAddValueStorage("k", 3); }, 42, {{"t", "k"}, {"v", 3}},
         ProgressSlotId::GameTasksSystem, SPlus},
        {"storage add text", [] { ProgressOperations::GameTaskAddValueStorage("k", std::string("p7")); }, 42,
         {{"t", "k"}, {"v", "p7"}}, ProgressSlotId::GameTasksSystem, SPlus},
        {"storage remove", [] { ProgressOperations::GameTaskRemoveValueStorage("k", 3); }, 43,
         {{"t", "k"}, {"v", 3}}, ProgressSlotId::GameTasksSystem, SPlus},
        {"setting", [] { ProgressOperations::GameTaskUpdateSettings("k", 9); }, 45, {{"t", "k"}, {"v", 9}},
         ProgressSlotId::GameTasksSystem, SPlus},
        {"setting removed", [] { ProgressOperations::GameTaskUpdateSettings("k", std::nullopt); }, 45,
         {{"t", "k"}, {"v", nullptr}}, ProgressSlotId::GameTasksSystem, SPlus},
        {"rotation",
         [] { ProgressOperations::UpdateGameModesRotation({{"2", SlotRotation{1, 19000}}}); }, 29,
         {{"s", {{"2", {{"r", 1}, {"d", 19000}}}}}}, ProgressSlotId::GameModesRotation, N},
        {"tap cats", [] { ProgressOperations::SetTapRewardsCats({9001, 9003}, 1700); }, 26,
         {{"cc", {9001, 9003}}, {"ct", 1700}}, ProgressSlotId::TapRewards, N},
        {"tap selected none", [] { ProgressOperations::SetTapRewardsSelectedCats(std::nullopt); }, 26,
         {{"cc", Json::array()}}, ProgressSlotId::TapRewards, N},
        {"tap time", [] { ProgressOperations::SetTapRewardsTime(1800); }, 26, {{"ct", 1800}},
         ProgressSlotId::TapRewards, N},
        {"tap gifts",
         [] { ProgressOperations::SetTapRewardsGifts(std::vector<TapRewardsGameSlot>{{0, 50, 1}}); }, 26,
         {{"gs", {{{"SlotIndex", 0}, {"ChangeTime", 50}, {"RewardGained", 1}}}}}, ProgressSlotId::TapRewards, N},
        {"tutorial", [] { ProgressOperations::TutorialComplete(8, ""); }, 80, {{"t", 8}},
         ProgressSlotId::Tutorials, Q},
        {"tutorial with extra", [] { ProgressOperations::TutorialComplete(3, "skip"); }, 80,
         {{"t", 3}, {"c", "skip"}}, ProgressSlotId::Tutorials, Q},
        {"road reward", [] { ProgressOperations::MarkTrophyRoadRewardObtained(-2, 300, false); }, 14,
         {{"o", -2}, {"r", 300}, {"t", Json::array()}}, ProgressSlotId::Trophy, Q},
        {"road season", [] { ProgressOperations::SaveTrophyRoadSeasonData(Json{{"id", 4}}); }, 81,
         {{"s", R"({"id":4})"}}, ProgressSlotId::Trophy, Q},
    };
    for (const auto& c : cases) {
        auto& slot = ProgressSlotRegistry::Get(c.slot);
        // A marker is planted in the store before each call. If it is still there afterwards,
        // nothing was saved; without it, text saved by an earlier row on the same slot could hide
        // a missing or an unwanted save.
        prefs().SetString(slot.StorageKey(), "stale");
        const size_t before = Sent();
        c.run();
        ASSERT_EQ(Sent(), before + 1) << c.name;
        EXPECT_EQ(Last()["id"], c.command) << c.name;
        EXPECT_EQ(Last()["p"], c.payload) << c.name;
        // The hash must match the changed slot even for operations that do not save it.
        EXPECT_EQ(Last()["h"], (Json{{SlotIdText(c.slot), slot.Hash()}})) << c.name;
        const bool saved = c.queue == Q || c.queue == SPlus;
        EXPECT_EQ(prefs().GetStringOrEmpty(slot.StorageKey()), saved ? slot.SaveText() : "stale") << c.name;
    }
    // Tutorials are kept in the order they were completed, 8 before 3. The extra text "skip" went
    // out with the command but is not part of the slot's tree.
    EXPECT_EQ(Slot<TutorialsSlot>(ProgressSlotId::Tutorials).Data(), (Json{{"t", {8, 3}}}));
    // The cats row stored 1700 and the later time row replaced it with 1800.
    EXPECT_EQ(Slot<TapRewardsSlot>(ProgressSlotId::TapRewards).CatsUpdateTime(), 1800);
    // For the selected cats a missing value means none: the list is emptied and sent as []. For
    // the gifts it means no change, as the next test checks.
    EXPECT_EQ(Slot<TapRewardsSlot>(ProgressSlotId::TapRewards).SelectedCats(), std::vector<int32_t>{});
    EXPECT_FALSE(Slot<BattlePassSlot>(ProgressSlotId::BattlePass).IsActive());
    // the refresh replaced 2.1 with 2.3; clearing the used list keeps the current tasks used
    EXPECT_EQ(Slot<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem).GetUsedTasks(2),
              (std::vector<std::string>{"2.2", "2.3"}));
}

// Each call repeats a change the slot already holds, or names what is not there: nothing is sent.
TEST_F(ProgressOperationsTest, OperationsWhoseSlotReportsNoChangeSendNothing) {
    // The state is written straight into the slots, which queues nothing, so every count below can
    // be compared with 0.
    auto& pass = Slot<BattlePassSlot>(ProgressSlotId::BattlePass);
    pass.AddReceivedReward(3, TypeReward::Free);
    pass.MarkFakeEnded();
    pass.MarkEndMarked();
    auto& system = Slot<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    // With 2.1 already marked as used, a later update of the current tasks that names just 2.1
    // brings nothing new.
    system.MarkUsed(2, "2.1");
    system.SetLastDayGenerateDailyTasks(20);
    system.SetLastDayGenerateDailyGifts(20);
    system.SetLastIndexGenerateDailyGifts(1);
    system.SetLastIndexOpenedDailyGifts(1);
    system.SetLastTimeOpenedDailyGifts(700);
    system.AddStorageValue("k", Json(3));
    // Kept because the last row of the first table empties this slot, while the second table needs
    // the values set above.
    const std::string stored = system.SaveText();
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"reward again", [] { ProgressOperations::BattlePassGiveReward(3, TypeReward::Free); }},
        {"fake end again", [] { ProgressOperations::BattlePassFakeEndSeason(); }},
        {"mark end again", [] { ProgressOperations::BattlePassMarkEndSeason(); }},
        {"tasks all used", [] { ProgressOperations::UpdateCurrentTasks(2, {"2.1"}); }},
        {"no tasks", [] { ProgressOperations::UpdateCurrentTasks(2, {}); }},
        {"same day", [] { ProgressOperations::UpdateSaveDayDailyTasks(20); }},
        {"day 0", [] { ProgressOperations::UpdateSaveDayDailyTasks(0); }},
        {"refresh of a task not current", [] { ProgressOperations::RefreshDailyTask("2.9", "2.3", 21); }},
        {"clear used without a used list",
         [&system] {
             // Leaves the slot without a used list, which the case needs. It has to be the last
             // row, since the rows before it compare against day 20 and the used task.
             system.Clear();
             ProgressOperations::ClearUsedQuests();
         }},
    };
    // These rows need the restored state: gifts at day 20 and index 1, the opened gift at index 1
    // and time 700, and "k" holding 3. Removing 4 from "k" therefore finds nothing.
    const struct {
        const char* name;
        std::function<void()> run;
    } afterClear[] = {
        {"same gifts", [] { ProgressOperations::UpdateCurrentDailyGifts(20, 1); }},
        {"same opened gift", [] { ProgressOperations::UpdateOpenedDailyGifts(1, 700); }},
        {"storage value held", [] { ProgressOperations::GameTaskAddValueStorage("k", 3); }},
        {"storage value absent", [] { ProgressOperations::GameTaskRemoveValueStorage("k", 4); }},
        {"storage absent", [] { ProgressOperations::GameTaskClearStorage("none"); }},
        {"setting absent", [] { ProgressOperations::GameTaskUpdateSettings("none", std::nullopt); }},
        {"no gifts", [] { ProgressOperations::SetTapRewardsGifts(std::nullopt); }},
        {"no pending task changes", [] { ProgressOperations::FlushPending(ProgressCommand::GameTaskChangeProgress); }},
    };
    for (const auto& c : cases) {
        c.run();
        EXPECT_EQ(Sent(), 0u) << c.name;
    }
    // Puts back the saved tree after the clearing row, so that the repeated values below really
    // are repeats.
    system.Apply(Json::parse(stored));
    for (const auto& c : afterClear) {
        c.run();
        EXPECT_EQ(Sent(), 0u) << c.name;
    }
    // Sending nothing is not enough: the rows must also leave the slot's saved text exactly as it
    // was.
    EXPECT_EQ(system.SaveText(), stored);
}

// A one-gift set reopens at the stored index with a new time: either half differing is kept.
TEST_F(ProgressOperationsTest, OpenedGiftsAreStoredWhenEitherHalfDiffers) {
    auto& system = Slot<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    system.SetLastIndexOpenedDailyGifts(1);
    system.SetLastTimeOpenedDailyGifts(700);
    // Here the index alone differs, 1 to 2, with the time still 700. The second call keeps index 2
    // and moves the time alone, 700 to 800. Each one counts as a change and sends a command.
    ProgressOperations::UpdateOpenedDailyGifts(2, 700);
    EXPECT_EQ(system.Record()._lastIndexOpenedDailyGifts, 2);
    ProgressOperations::UpdateOpenedDailyGifts(2, 800);
    EXPECT_EQ(system.Record()._lastTimeOpenedDailyGifts, 800);
    EXPECT_EQ(Sent(), 2u);
}

TEST_F(ProgressOperationsTest, FlushingPendingTaskChangesReportsAndEmptiesThem) {
    auto& tasks = Slot<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    // The slot collects changes per task until they are flushed, so progress and completion of 1.5
    // end up in one entry.
    tasks.SetProgress("1.5", 4);
    tasks.SetCompleted("1.5", true);
    tasks.SetRewarded("3.1", true);
    bool running = true;
    ProgressOperations::GetHooks().isMatchRunning = [&] { return running; };
    // During a match this sends nothing and also keeps the collected changes, which the flush
    // after the match still reports in full.
    ProgressOperations::FlushPendingOutsideMatch(ProgressCommand::GameTaskChangeProgress);
    EXPECT_EQ(Sent(), 0u);

    running = false;
    // The argument chooses the command number, not which changes go out: 35 also carries the
    // progress of 1.5 and the reward of 3.1.
    ProgressOperations::FlushPendingOutsideMatch(ProgressCommand::GameTaskCompleted);
    ASSERT_EQ(Sent(), 1u);
    EXPECT_EQ(Last()["id"], 35);
    // The short keys are "p" for progress, "c" for completed and "r" for rewarded. A field that
    // was not changed is left out of its task's entry.
    EXPECT_EQ(Last()["p"], (Json{{"1.5", {{"p", 4}, {"c", 1}}}, {"3.1", {{"r", 1}}}}));
    EXPECT_TRUE(tasks.GetChanges().empty());
    // The flush above emptied the list, so a second one finds nothing and the count stays at 1.
    ProgressOperations::FlushPending(ProgressCommand::GameTaskChangeProgress);
    EXPECT_EQ(Sent(), 1u);
}

// Every touched task of the group gets its own reset batch: pending changes (34), reset (38),
// storage (44) and setting (45); untouched tasks and other groups are left alone.
TEST_F(ProgressOperationsTest, ResettingAGroupResetsEachTouchedTaskInItsOwnBatch) {
    auto& tasks = Slot<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    auto& system = Slot<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    tasks.SetProgress("2.1", 3);
    tasks.SetRewarded("2.2", true);
    tasks.GetTask("2.3");  // untouched
    tasks.SetProgress("3.1", 1);
    // Storage values and settings live in another slot under the task's id. Giving them to 2.1
    // alone makes its batch longer than that of 2.2.
    system.AddStorageValue("2.1", Json(7));
    system.SetSetting("2.1", Json(1));
    // The group is the number before the dot in the task id, so group 1 matches none of these
    // tasks.
    ProgressOperations::ResetTasksOfGroup(1);  // nothing of group 1
    EXPECT_EQ(Sent(), 0u);

    ProgressOperations::ResetTasksOfGroup(2);
    // Stops the test unless there are two commands, because the lines below index entries 0 and 1
    // directly.
    ASSERT_EQ(Sent(), 2u);  // two snapshots
    // Lists the command ids inside the snapshot at position i, in the order they were batched,
    // after checking that the outer command is 63.
    const auto inner = [&](size_t i) {
        std::vector<int32_t> ids;
        const Json& snapshot = *M().PendingCommands()[i].message;
        EXPECT_EQ(snapshot["id"], 63);
        for (const auto& c : snapshot["p"]["c"]) ids.push_back(c["id"].get<int32_t>());
        return ids;
    };
    // The first batch flushes the pending changes of the whole slot, not just those of 2.1. That
    // leaves none for 2.2, whose batch holds the reset alone.
    EXPECT_EQ(inner(0), (std::vector<int32_t>{34, 38, 44, 45}));
    EXPECT_EQ(inner(1), (std::vector<int32_t>{38}));  // 2.2 has no pending change, storage or setting
    EXPECT_EQ((*M().PendingCommands()[0].message)["p"]["c"][0]["p"],
              (Json{{"2.1", {{"p", 3}}}, {"2.2", {{"r", 1}}}, {"3.1", {{"p", 1}}}}));
    EXPECT_EQ((*M().PendingCommands()[1].message)["p"]["c"][0]["p"], (Json{{"i", "2.2"}}));
    // Task 3.1 had its pending change reported in the first batch, but its progress stays in the
    // slot because it belongs to group 3.
    EXPECT_TRUE(tasks.Record().TaskProgresses.count("3.1"));
    EXPECT_FALSE(tasks.Record().TaskProgresses.count("2.1"));
    EXPECT_FALSE(tasks.Record().TaskProgresses.count("2.2"));
    // The store must hold the slot as it is after both resets; text saved after the first one
    // would still contain 2.2.
    EXPECT_EQ(prefs().GetStringOrEmpty(tasks.StorageKey()), tasks.SaveText());
}
