/*
 * Drives the client's progress operations against a local development server and checks that both
 * sides end up with the same slots. The fixture connects, enters the authorized state, learns its
 * player id from the server's first report and then copies the client's slots to the server, so
 * both start equal. From there a test changes something, waits until no command is pending and
 * reads the server's copy back for comparison. Cases in a table share one client and one server
 * without a reset, so a later case builds on what the earlier ones left behind.
 */
#include <functional>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/SlotHasher.h"
#include "progress/sync/ProgressOperations.h"
#include "support/DevServer.h"

using Engine::Json;
using namespace Quillory;

namespace {

using Ops = ProgressOperations;

ItemParamsPtr Item(int32_t id, int32_t count, int32_t owner = 0) {
    auto item = ItemParams::Create(id, count);
    item->SetOwner(owner);
    return item;
}

// Id 1001 is the same currency key that the raw payloads further down write as the text "1001".
CurrencyItem Coins(int32_t count) { return CurrencyItem(*ItemParams::Create(1001, count)); }

// The local server's copy of the slots against the client's own: every command the client sends
// changes the server's slots as it changed the client's.
class ServerSlotsServerTest : public ProgressFixture {
protected:
    // The order matters: the registry is filled before the slots are read, the socket is open
    // before authorization, and the player id is known before the server's slots are set. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        ProgressFixture::SetUp();
        ASSERT_TRUE(server.Running());
        ProgressSlotRegistry::EnsureInitialized();
        ProgressSlotRegistry::PrepareAndSaveAll();
        auto* socket = &WebSocketManager::EnsureInstance();
        socket->SetUrl(server.Url());
        socket->Connect();
        ASSERT_TRUE(Until([&] { return socket->IsOpen(); }));
        // Called only so that the manager exists before the state change below; the command index
        // awaited next is read from it.
        ProgressSyncManager::Instance();
        AuthorizationState::Current().EnterAuthorized();
        ASSERT_TRUE(Until([&] { return ProgressSyncManager::Instance().LastCommandIndex().has_value(); }));
        // The server learns who the connection is from its first command, then holds the new player's slots.
        ProgressSyncManager::Instance().SendEmptyCommand();
        ASSERT_TRUE(Until([&] { return !server.Reports("progress_update").empty(); }));
        player = server.Reports("progress_update")[0]["player"].get<std::string>();
        // Overwrites whatever the server gave the new player, so any difference found later comes
        // from a command and not from the starting data.
        ASSERT_TRUE(server.Command({{"cmd", "slots_set"}, {"player", player}, {"slots", ClientSlots()}}));
    }
    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }
    // Slots read while a command is still pending could miss its change, so tests wait for this
    // before they compare.
    bool Confirmed() { return Until([] { return ProgressSyncManager::Instance().PendingCommands().empty(); }); }
    // AllSlotData also carries a version entry; it is erased so that neither the seeding nor the
    // comparison takes it for a slot.
    static Json ClientSlots() {
        Json slots = ProgressSlotRegistry::AllSlotData();
        slots.erase(ProgressSlotRegistry::kVersionKey);
        return slots;
    }
    // The answer arrives as a report, and old reports stay in the list. Only a list that has grown
    // counts as an answer: with two "slots" reports before, a third must appear. Otherwise the
    // result is null.
    Json ServerSlots() {
        const size_t before = server.Reports("slots").size();
        if (!server.Command({{"cmd", "slots_get"}, {"player", player}})) return {};
        const auto reports = server.Reports("slots");
        return reports.size() > before ? reports.back()["slots"] : Json();
    }
    // The slots whose data differ between server and client, key order aside.
    std::vector<std::string> Differing() {
        std::vector<std::string> ids;
        const Json held = ServerSlots();
        const Json own = ClientSlots();
        // The client's ids decide what is compared. If the fetch gave null, contains() is false
        // for each id, so every client slot is listed with "none" as the server's value.
        for (const auto& [id, data] : own.items()) {
            if (!held.contains(id) || SlotHasher::CanonicalText(held[id]) != SlotHasher::CanonicalText(data)) {
                ids.push_back(id + ": server " + (held.contains(id) ? held[id].dump() : "none") + ", client " + data.dump());
            }
        }
        return ids;
    }

    // No sign-in here: the connection is the player its handshake names, a fallback for tests only.
    Testing::DevServer server{std::vector<std::string>{"--handshake-player"}};
    // Filled by SetUp from the first progress_update report; the slots_set and slots_get commands
    // use it to name the player.
    std::string player;
};

}  // namespace

// Rows run in table order and rely on it: "trophy road cleared" works on the rewards left by
// "trophy road", and "battle pass ended" on the season started one row earlier.
TEST_F(ServerSlotsServerTest, EveryCommandTheClientSendsChangesTheServersSlotsAlike) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Several rows undo only part of what they did, so a value remains to compare. The currency
    // row adds 40 and spends 15, a net 25; the card row adds 5 and 2 and removes 5, a net 2.
    const std::vector<Case> cases = {
        {"nick and avatar", [] { Ops::SetNick("Walker"); Ops::SetAvatarIndex(3); }},
        {"currency earned and spent", [] { Ops::AddCurrency(Coins(40), CurrencyChangeKind::Regular); Ops::SpendCurrency(Coins(15), CurrencyChangeKind::Regular); }},
        {"vacant cards in and out", [] { Ops::AddItemConsumable(*Item(1004, 5)); Ops::AddItemConsumable(*Item(1004, 2)); Ops::RemoveItemConsumable(*Item(1004, 5)); }},
        {"a cat's stats", [] { Ops::AddItemConsumable(*Item(2003, 2, 9002)); Ops::RemoveItemConsumable(*Item(6003, 1, 9002)); }},
        {"a single item in and out", [] { Ops::AddItemSingle(*Item(9003, 1)); Ops::AddItemSingle(*Item(9004, 1)); Ops::RemoveItemSingle(*Item(9003, 1)); }},
        {"abilities", [] { Ops::EquipAbility(9002, 5); Ops::EquipAbility(9002, 6); Ops::UnequipAbility(9002, 5); }},
        {"chest history", [] { Ops::SetNewChestHistory("tco", {3}); Ops::SetNewChestHistory("os", {1, 2, 3}); Ops::SetNewChestHistory("sccc", {1}); }},
        {"statistics", [] { Ops::UpdatePlayerStatistic("ru", Json(3)); Ops::UpdatePlayerStatistic("b", Json("x")); }},
        {"trophies", [] { Ops::AddTrophy(*Item(3003, 30)); Ops::RemoveTrophy(*Item(3003, 10)); Ops::AddTrophy(*Item(7003, 4, 9002)); }},
        {"trophy road", [] {
             // Season 5 is set first because the mark calls below name a season, and only 5 is the
             // current one.
             Ops::SetTrophyRoadSeasonId(5);
             Ops::AddUnobtainedReward(7);
             Ops::AddUnobtainedReward(8);
             Ops::MarkTrophyRoadRewardObtained(5, 7, true);
             Ops::MarkTrophyRoadRewardObtained(4, 9, true);  // another season's: not marked
             // Reward 50 was not added as unobtained in this row, unlike 7 and 8, and the last
             // argument is false here.
             Ops::MarkTrophyRoadRewardObtained(5, 50, false);
             Ops::RemoveUnobtainedReward(8);
             Ops::SaveTrophyRoadSeasonData(Json{{"season", 5}});
         }},
        {"trophy road cleared", [] { Ops::ClearObtainedRewards(); }},
        {"battle pass", [] {
             Ops::BattlePassStartSeason(1000, 2);
             Ops::BattlePassGiveReward(1, TypeReward::Free);
             Ops::BattlePassGiveReward(1, TypeReward::Paid);
             Ops::BattlePassFakeEndSeason();
             Ops::BattlePassMarkEndSeason();
         }},
        {"battle pass ended", [] { Ops::BattlePassEndSeason(2000); }},
        {"tasks", [] {
             Ops::UpdateCurrentTasks(2, {"a", "b"});
             Ops::UpdateSaveDayDailyTasks(3);
             // Names "a", which UpdateCurrentTasks put among the current tasks two calls earlier.
             Ops::RefreshDailyTask("a", "c", 4);
             Ops::ClearUsedQuests();
             Ops::UpdateCurrentDailyGifts(3, 1);
             Ops::UpdateOpenedDailyGifts(1, 100);
             Ops::UpdateCurrentBonusGifts(2);
         }},
        {"task storage and settings", [] {
             // "k" receives 1 and 2 and then loses 1, while "j" is filled and cleared as a whole,
             // so both ways of removing are covered.
             Ops::GameTaskAddValueStorage("k", 1);
             Ops::GameTaskAddValueStorage("k", 2);
             Ops::GameTaskRemoveValueStorage("k", 1);
             Ops::GameTaskAddValueStorage("j", 4);
             Ops::GameTaskClearStorage("j");
             Ops::GameTaskUpdateSettings("k", 5);
             Ops::GameTaskUpdateSettings("m", 6);
             // Passes no value for a key that was just given 6; "k" keeps its 5 next to it.
             Ops::GameTaskUpdateSettings("m", std::nullopt);
         }},
        {"task progress", [] {
             // This row writes to the slot itself instead of going through an operation. The two
             // FlushPending calls name the commands under which the gathered changes go out: first
             // progress and completion, then the rewarded mark.
             auto* slot = ProgressSlotRegistry::GetAs<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
             slot->SetProgress("21", 4);
             slot->SetCompleted("21", true);
             slot->SetProgress("22", 2);
             Ops::FlushPending(ProgressCommand::GameTaskChangeProgress);
             slot->SetRewarded("21", true);
             Ops::FlushPending(ProgressCommand::GameTaskChangeInfoInBattle);
             Ops::ResetStoredTask("22");
         }},
        {"markers", [] { Ops::UpdateMarkers({{"a", 2}, {"b", 1}}, {}); Ops::UpdateMarkers({{"b", 3}}, {"a"}); }},
        {"offers", [] {
             // The row starts and ends on edge values: an empty offer list here and the Unix epoch
             // as the update time.
             Ops::SetOffers("daily", std::vector<std::shared_ptr<ShopOfferRecord>>{});
             Ops::SetCalendaryContextOffersQueue(tsl::ordered_map<int32_t, std::vector<std::string>>{{1, {"o1", "o2"}}});
             Ops::SetCalendaryCompletedConditions(tsl::ordered_set<std::string>{"c1", "c2"});
             Ops::SetDailySlotUpdatedTime(Engine::DateTime::UnixEpoch());
         }},
        {"modes rotation", [] { Ops::UpdateGameModesRotation({{"1", SlotRotation{3, 7}}, {"2", SlotRotation{1, 7}}}); }},
        {"tap rewards", [] {
             Ops::SetTapRewardsCats({9002, 9003}, 50);
             Ops::SetTapRewardsTime(60);
             Ops::SetTapRewardsGifts(std::vector<TapRewardsGameSlot>{{1, 2, 1}});
             Ops::SetTapRewardsSelectedCats(std::nullopt);
         }},
        {"tutorials", [] { Ops::TutorialComplete(4, "x"); Ops::TutorialComplete(5, ""); Ops::TutorialComplete(4, ""); }},
        {"utility values", [] {
             Ops::AddUtilityValue(UtilityKey::AvailableTokens, Json(5));
             Ops::AddUtilityValue(UtilityKey::ShopTakenGifts, Json::array({1, 2}));
             // Removes the key without naming a value, while the list under ShopTakenGifts stays.
             Ops::RemoveUtilityValue(UtilityKey::AvailableTokens, std::nullopt);
         }},
        {"utility ids", [] { Ops::AddUtilityId(3); Ops::AddUtilityId(0); Ops::ReplaceUtilityId(4, 3); Ops::RemoveUtilityId(0); }},
        {"a batch", [] {
             // Everything up to EndChanges belongs to one OpenChest operation, so this row checks
             // grouped commands, with an analytics event among the three slot changes.
             auto& sync = ProgressSyncManager::Instance();
             sync.BeginChanges(ProgressOperation::OpenChest);
             Ops::AddCurrency(Coins(7), CurrencyChangeKind::Regular);
             Ops::AddItemConsumable(*Item(1004, 3));
             Ops::SetNewChestHistory("tco", {4});
             Ops::SendAnalyticsEvent(16, Json{{"ip1", 1}});
             sync.EndChanges();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_TRUE(Confirmed());
        // Comparing with an empty vector, rather than testing for emptiness, makes a failure print
        // the differing slots with both values.
        EXPECT_EQ(Differing(), std::vector<std::string>{});
        // The streamed text is evaluated only when the expectation fails, so element 0 is not read
        // from an empty list.
        EXPECT_TRUE(server.Reports("progress_mismatch").empty()) << server.Reports("progress_mismatch")[0].dump();
        EXPECT_TRUE(server.Reports("progress_unapplied").empty()) << server.Reports("progress_unapplied")[0].dump();
        // Stops at the first failing case, since the following ones would inherit its difference
        // and fail as well.
        if (HasFailure()) return;
    }
}

// What the server cannot apply changes no slot: it is accepted, reported and left out.
TEST_F(ServerSlotsServerTest, AMalformedOrUnknownCommandChangesNothing) {
    auto& sync = ProgressSyncManager::Instance();
    Slot& currency = ProgressSlotRegistry::CurrencySlot();
    Slot& items = ProgressSlotRegistry::ItemsSlot();
    // The command is a plain number so that the table can hold ids such as 999, and the reason is
    // only a part of the text the server must report.
    struct Case {
        const char* what;
        int32_t command;
        Json payload;
        Slot* slot;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a currency id that is no number", 10, {{"c", "coins"}, {"v", 1}, {"ca", 1}}, &currency, "integer key"},
        {"a count that is a text", 10, {{"c", "1001"}, {"v", "1"}, {"ca", 1}}, &currency, "32-bit integer"},
        {"a spend beyond the balance", 66, {{"c", "1001"}, {"v", 100000}, {"ca", 1}}, &currency, "are held"},
        {"an item removed that is not held", 3, {{"o", 0}, {"t", 1}, {"i", 1234}, {"c", 1}}, &items, "are held"},
        {"an unknown command", 999, {{"x", 1}}, &currency, "unknown"},
        {"a command the client never sends", 64, {{"l", 3}}, &currency, "not one the client sends"},
        {"a payload that is a list", 1, Json::array({1}), &currency, "not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, together with the report count, so each command is judged on
        // its own effect.
        const Json before = ServerSlots();
        const size_t reported = server.Reports("progress_unapplied").size();
        // Sent directly instead of through an operation, so the client's own slots are not changed
        // by it.
        sync.SendCommand(c.payload, static_cast<ProgressCommand>(c.command), {c.slot});
        ASSERT_TRUE(Confirmed());
        const auto reports = server.Reports("progress_unapplied");
        // Reports accumulate over the loop: if none existed at its start, the third case begins
        // with two and must end with three.
        ASSERT_EQ(reports.size(), reported + 1);
        EXPECT_EQ(reports.back()["id"], c.command);
        EXPECT_NE(reports.back()["reason"].get<std::string>().find(c.reason), std::string::npos) << reports.back().dump();
        EXPECT_EQ(ServerSlots(), before);
    }
    // In a batch the commands that can be applied are; the one that cannot is left out.
    sync.BeginChanges(ProgressOperation::OpenChest);
    Ops::AddCurrency(Coins(9), CurrencyChangeKind::Regular);
    // Placed between two valid commands to show that the one after it still takes effect. The
    // client gained 9 and never applied the -3, so the server must have gained 9 as well; a gain
    // of 6 would show up in Differing.
    sync.SendCommand(Json{{"c", "1001"}, {"v", -3}, {"ca", 1}}, ProgressCommand::AddCurrency, {&currency});
    Ops::SetNewChestHistory("tco", {1});
    sync.EndChanges();
    ASSERT_TRUE(Confirmed());
    EXPECT_EQ(Differing(), std::vector<std::string>{});
    EXPECT_TRUE(server.Reports("progress_mismatch").empty());
}

// A key that would reach an object's prototype never gets to a handler: the message is refused with an
// error answer, nothing is stored, and the server keeps serving.
TEST_F(ServerSlotsServerTest, AMessageHoldingAPrototypeKeyIsRefused) {
    const Json before = ServerSlots();
    ProgressSyncManager::Instance().SendCommand(Json{{"__proto__", {{"ru", 1}}}}, ProgressCommand::UpdatePlayerStatistic,
                                                {&ProgressSlotRegistry::CurrencySlot()});
    // value() with a default keeps the predicate from throwing on a report that has no "type".
    const auto refused = server.WaitReport([](const Json& r) { return r.value("type", "") == "refused"; });
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["event"], "update_progress");
    EXPECT_EQ((*refused)["reason"], "holds the key \"__proto__\"");
    // Fetching the slots again also proves that the server still answers after the refusal.
    EXPECT_EQ(ServerSlots(), before);
    // An entry here would mean that the command had got as far as being tried; a refusal has to
    // come earlier.
    EXPECT_TRUE(server.Reports("progress_unapplied").empty());
}
