/*
 * Applies the game's progress changes to the progress slots and reports each change as a compact
 * JSON command to ProgressSyncManager. An operation typically fetches its slot, changes it, and
 * builds the payload after the slot has accepted the change; where the slot refuses, no command
 * goes out. Commands leave through QueueCommand, through SendCommand, or through a new index with
 * BuildCommand and Send. Two hooks kept with the current World add common analytics fields and
 * tell whether a match is running, which holds back some task commands. Resetting a stored task
 * groups several of these operations into one batch.
 */
#include "progress/sync/ProgressOperations.h"

#include <limits>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/slots/AbilitiesSlot.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/ChestsOpenHistorySlot.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/MarkersSlot.h"
#include "progress/slots/OfferSlotsSlot.h"
#include "progress/slots/PlayerInfoSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/slots/UtilityChange.h"
#include "progress/slots/UtilityDictionarySlot.h"
#include "progress/slots/UtilityIdsSlot.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory {

using Engine::Json;

namespace {

// The item id for which the items slot also keeps card batches. Adding or removing this item must
// move the batches along with the count.
constexpr int32_t kVacantCards = 1004;

// Fetches a slot by id as class T and turns a null result into an exception, so callers can use
// the reference without a check. The id and T must belong together; a mismatch shows up only at
// run time.
template <class T>
T& SlotOf(ProgressSlotId id) {
    auto* slot = ProgressSlotRegistry::GetAs<T>(id);
    if (!slot) throw std::logic_error("progress slot of an unexpected class");
    return *slot;
}

ProgressSyncManager& Stream() {
    return ProgressSyncManager::Instance();
}

// Ids as UtilityId value names: the decimal text for all but 0.
std::string IdText(int32_t id) {
    return id == 0 ? "None" : std::to_string(id);
}

bool IsTrophy(int32_t id) {
    return id == TrophySlot::kPlayerTrophies || id == TrophySlot::kCatTrophies;
}

// Builds the part shared by the item commands: "o" owner, "t" type as a number, "i" id. The count
// "c" is left out for single items, where it carries no information.
Json ItemPayload(const ItemParams& item, bool withCount) {
    Json p{{"o", item.Owner()}, {"t", static_cast<int32_t>(item.ItemType())}, {"i", item.Id()}};
    if (withCount) p["c"] = item.Count();
    return p;
}

// A copy the slots may change (they set counts), with the caller's count and owner.
ItemParamsPtr Copy(const ItemParams& item) {
    auto copy = item.Clone();
    copy->SetCount(item.Count());
    return copy;
}

}  // namespace

// The hooks live in the statics of the current World, not in a global of this file, so the
// reference belongs to the World that was current at the call.
ProgressOperations::Hooks& ProgressOperations::GetHooks() {
    return Engine::World::Current().Statics<ProgressOperations>().hooks;
}

void ProgressOperations::SetNick(const std::string& nick) {
    auto& slot = SlotOf<PlayerInfoSlot>(ProgressSlotId::PlayerInfo);
    slot.SetNick(nick);
    // The nick is read back from the slot, so the command carries what the slot holds after
    // SetNick and not the raw argument. SetAvatarIndex does the same.
    Stream().QueueCommand(Json{{"n", slot.Nick()}}, ProgressCommand::SetNick, &slot);
}

void ProgressOperations::SetAvatarIndex(int32_t index) {
    auto& slot = SlotOf<PlayerInfoSlot>(ProgressSlotId::PlayerInfo);
    slot.SetAvatarIndex(index);
    Stream().QueueCommand(Json{{"a", slot.AvatarIndex()}}, ProgressCommand::SetAvatarIndex, &slot);
}

// The slot decides whether the ability can be equipped. On false nothing is queued, and the caller
// gets the same false; UnequipAbility follows this pattern too.
bool ProgressOperations::EquipAbility(int32_t catId, int32_t abilityId) {
    auto& slot = SlotOf<AbilitiesSlot>(ProgressSlotId::EquippedAbilities);
    if (!slot.Equip(catId, abilityId)) return false;
    Stream().QueueCommand(Json{{"o", catId}, {"a", abilityId}}, ProgressCommand::EquipAbility, &slot);
    return true;
}

bool ProgressOperations::UnequipAbility(int32_t catId, int32_t abilityId) {
    auto& slot = SlotOf<AbilitiesSlot>(ProgressSlotId::EquippedAbilities);
    if (!slot.Unequip(catId, abilityId)) return false;
    Stream().QueueCommand(Json{{"o", catId}, {"a", abilityId}}, ProgressCommand::UnequipAbilty, &slot);
    return true;
}

// The command carries the whole list for the key, not just the newest entries.
void ProgressOperations::SetNewChestHistory(const std::string& key, const std::vector<int32_t>& values) {
    auto& slot = SlotOf<ChestsOpenHistorySlot>(ProgressSlotId::ChestsOpenHistory);
    slot.SetHistoryList(key, values);
    Stream().QueueCommand(Json{{"h", key}, {"v", values}}, ProgressCommand::SetNewChestHistory, &slot);
}

void ProgressOperations::UpdatePlayerStatistic(const std::string& key, const Engine::Json& value) {
    auto& slot = SlotOf<PlayerStatisticsSlot>(ProgressSlotId::PlayerStatistics);
    slot.SetValue(key, value);
    Json p = Json::object();
    // The statistic's key becomes the member name itself: key "wins" with value 3 gives
    // {"wins":3}.
    p[key] = value;
    Stream().QueueCommand(p, ProgressCommand::UpdatePlayerStatistic, &slot);
}

// Marks the reward as claimed before reading the unobtained ids, so the list under "t" shows the
// state after the claim. The reward goes under "s" when special and under "r" otherwise: season 4,
// 500 trophies, not special gives "o" 4 and "r" 500.
void ProgressOperations::MarkTrophyRoadRewardObtained(int32_t seasonId, int32_t rewardTrophies, bool special) {
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    slot.MarkRewardClaimed(seasonId, rewardTrophies, special);
    const auto& ids = slot.UnobtainedRewards();
    Json p{{"o", seasonId}};
    p[special ? "s" : "r"] = rewardTrophies;
    p["t"] = std::vector<int32_t>(ids.begin(), ids.end());
    Stream().QueueCommand(p, ProgressCommand::MarkRewardObtained, &slot);
}

void ProgressOperations::SaveTrophyRoadSeasonData(const Engine::Json& season) {
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    // The season is serialized once, and both the slot and the command get this same text. The
    // command therefore holds a JSON string under "s", not a nested object. The slot must be set
    // first, because the text is moved into the payload afterwards.
    std::string text = Slot::Compact(season);
    slot.SetSeasonData(text);
    Stream().QueueCommand(Json{{"s", std::move(text)}}, ProgressCommand::SaveTrophyRoadSerializedSeasonData, &slot);
}

void ProgressOperations::ClearObtainedRewards() {
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    slot.ClearSeasonRewards();
    Stream().QueueCommand(Json::object(), ProgressCommand::ClearObtainedRewards, &slot);
}

void ProgressOperations::SetTrophyRoadSeasonId(int32_t seasonId) {
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    slot.SetSeasonId(seasonId);
    Stream().QueueCommand(Json{{"o", seasonId}}, ProgressCommand::SetSeasonId, &slot);
}

// Changes one id but reports the full list through ReportUnobtainedRewards. A command goes out
// even if the id was already in the slot.
void ProgressOperations::AddUnobtainedReward(int32_t rewardId) {
    SlotOf<TrophySlot>(ProgressSlotId::Trophy).AddUnobtainedReward(rewardId);
    ReportUnobtainedRewards();
}

void ProgressOperations::RemoveUnobtainedReward(int32_t rewardId) {
    SlotOf<TrophySlot>(ProgressSlotId::Trophy).RemoveUnobtainedReward(rewardId);
    ReportUnobtainedRewards();
}

// Sends the complete set of unobtained ids as it stands now, so it has to run after the slot was
// changed. An empty set is sent as an empty array.
void ProgressOperations::ReportUnobtainedRewards() {
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    const auto& ids = slot.UnobtainedRewards();
    Stream().QueueCommand(Json{{"t", std::vector<int32_t>(ids.begin(), ids.end())}},
                          ProgressCommand::SetUnobtainedRewards, &slot);
}

void ProgressOperations::SetCalendaryContextOffersQueue(
    const std::optional<tsl::ordered_map<int32_t, std::vector<std::string>>>& queues) {
    // No value means no change at all, while an empty map is still stored and sent.
    if (!queues) return;
    auto& slot = SlotOf<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    slot.SetOfferQueues(*queues);
    Json c = Json::object();
    // JSON member names are text, so the integer slot index is converted: queue 3 is stored under
    // "3".
    for (const auto& [index, ids] : *queues) c[std::to_string(index)] = ids;
    Stream().QueueCommand(Json{{"c", std::move(c)}}, ProgressCommand::SetCalendaryContextOffersQueue, &slot);
}

void ProgressOperations::SetCalendaryCompletedConditions(
    const std::optional<tsl::ordered_set<std::string>>& conditions) {
    // As with the offer queues, a missing set is ignored but an empty one is stored and reported.
    if (!conditions) return;
    auto& slot = SlotOf<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    slot.SetCompletedConditions(*conditions);
    Stream().QueueCommand(Json{{"c", std::vector<std::string>(conditions->begin(), conditions->end())}},
                          ProgressCommand::SetCalendaryCompletedConditions, &slot);
}

void ProgressOperations::SetDailySlotUpdatedTime(const Engine::DateTime& time) {
    auto& slot = SlotOf<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    slot.SetDailySlotUpdatedTime(time);
    Stream().QueueCommand(Json{{"t", OfferSlotsSlot::ToUnixSeconds(time)}},
                          ProgressCommand::SetDailySlotUpdatedTime, &slot);
}

// Adds an amount to a currency. A negative amount throws, while zero returns false without an
// event or a command. On success the slot is updated first, then CurrencyAdded is raised with the
// new state, then the command is queued with the added amount, not the new total.
bool ProgressOperations::AddCurrency(const CurrencyItem& currency, CurrencyChangeKind kind) {
    if (currency.Count() < 0) {
        throw std::invalid_argument("Trying to add negative value of currency " +
                                    currency.Params()->ToString());
    }
    if (currency.Count() == 0) return false;
    auto& slot = SlotOf<CurrencySlot>(ProgressSlotId::Currency);
    // The sum is taken in 64 bits so that it can be compared with the int32_t limit before
    // narrowing. Holding 2147483640 and adding 10 gives 2147483650, above 2147483647, so nothing
    // is added.
    const int64_t sum = static_cast<int64_t>(slot.CountOf(currency.Id())) + currency.Count();
    if (sum > std::numeric_limits<int32_t>::max()) {
        Engine::Debug::LogError("[Progress] currency " + std::to_string(currency.Id()) +
                                " would pass the largest count; nothing was added");
        return false;
    }
    // The lower bound matters only if the stored count was negative: -5 plus 3 is stored as 0.
    slot.SetCurrency(currency.Id(), static_cast<int32_t>(std::max<int64_t>(0, sum)));
    Stream().CurrencyAdded.Raise(slot.GetCurrency(*currency.Params()));
    Stream().QueueCommand(Json{{"c", std::to_string(currency.Id())},
                               {"v", currency.Count()},
                               {"ca", static_cast<int32_t>(kind)}},
                          ProgressCommand::AddCurrency, &slot);
    return true;
}

// Spends all of the amount or none of it. Zero counts as a successful spend and returns true,
// unlike AddCurrency, but raises no event and queues nothing.
bool ProgressOperations::SpendCurrency(const CurrencyItem& currency, CurrencyChangeKind kind) {
    if (currency.Count() < 0) {
        throw std::invalid_argument("Trying to spend negative value of currency " +
                                    currency.Params()->ToString());
    }
    if (currency.Count() == 0) return true;
    auto& slot = SlotOf<CurrencySlot>(ProgressSlotId::Currency);
    // Holding 30 and spending 50 leaves -20, so the call returns false before the slot is touched.
    // Spending exactly what is held leaves 0 and is allowed.
    const int32_t left = slot.CountOf(currency.Id()) - currency.Count();
    if (left < 0) return false;
    slot.SetCurrency(currency.Id(), left);
    Stream().CurrencySpent.Raise(slot.GetCurrency(*currency.Params()));
    Stream().QueueCommand(Json{{"c", std::to_string(currency.Id())},
                               {"v", currency.Count()},
                               {"ca", static_cast<int32_t>(kind)}},
                          ProgressCommand::SpendCurrency, &slot);
    return true;
}

// Accepts only the two trophy ids, since the payload has just the owner and the count: any other
// item would be recorded as trophies.
bool ProgressOperations::AddTrophy(const ItemParams& item) {
    if (!IsTrophy(item.Id())) {
        Engine::Debug::LogError("Wrong Add Trophy Index! " + std::to_string(item.Id()));
        return false;
    }
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    slot.AddTrophies(item);
    Stream().QueueCommand(Json{{"o", item.Owner()}, {"c", item.Count()}}, ProgressCommand::AddTrophy, &slot);
    return true;
}

bool ProgressOperations::RemoveTrophy(const ItemParams& item) {
    if (!IsTrophy(item.Id())) {
        Engine::Debug::LogError("Wrong Remove Trophy Index! " + std::to_string(item.Id()));
        return false;
    }
    auto& slot = SlotOf<TrophySlot>(ProgressSlotId::Trophy);
    // The slot may refuse the removal; then the caller gets false and no command is queued.
    if (!slot.RemoveTrophies(item)) return false;
    Stream().QueueCommand(Json{{"o", item.Owner()}, {"c", item.Count()}}, ProgressCommand::RemoveTrophy,
                          &slot);
    return true;
}

// Adds a counted item. An id of -1 is logged and refused here, whereas the remove and single-item
// counterparts handle bad input without a log entry.
bool ProgressOperations::AddItemConsumable(const ItemParams& item) {
    if (item.Id() == -1) {
        Engine::Debug::LogError("InventoryAddConsumableItem ERROR_INDEX " + EnumText::Name(item.ItemType()) +
                                "_" + item.Name() + ": ");
        return false;
    }
    auto& slot = SlotOf<ItemsSlot>(ProgressSlotId::Items);
    auto copy = Copy(item);
    slot.AddConsumable(*copy);
    // The payload is built from the caller's item, not from the copy, because the slot may have
    // changed the count on the copy.
    Json p = ItemPayload(item, true);
    if (item.Id() == kVacantCards) {
        // The batch is enqueued before the batches are read, so "v" already includes the one just
        // added.
        slot.EnqueueCardBatch(item);
        p["v"] = slot.CardBatches();
    }
    Stream().QueueCommand(p, ProgressCommand::AddItemConsumable, &slot);
    return true;
}

bool ProgressOperations::RemoveItemConsumable(const ItemParams& item) {
    if (item.Id() == -1) return false;
    auto& slot = SlotOf<ItemsSlot>(ProgressSlotId::Items);
    auto copy = Copy(item);
    // The card batch may be dequeued only after the slot has accepted the removal; otherwise the
    // batches and the count would drift apart.
    if (!slot.Remove(*copy)) return false;
    Json p = ItemPayload(item, true);
    if (item.Id() == kVacantCards) {
        slot.DequeueCardBatch();
        p["v"] = slot.CardBatches();
    }
    Stream().QueueCommand(p, ProgressCommand::RemoveItemConsumable, &slot);
    return true;
}

bool ProgressOperations::AddItemSingle(const ItemParams& item) {
    if (item.Id() == -1) return false;
    auto& slot = SlotOf<ItemsSlot>(ProgressSlotId::Items);
    auto copy = Copy(item);
    // A refusal by the slot, reported as false, keeps the command from being queued.
    if (!slot.AddSingle(*copy)) return false;
    Stream().QueueCommand(ItemPayload(item, false), ProgressCommand::AddItemSingle, &slot);
    return true;
}

bool ProgressOperations::RemoveItemSingle(const ItemParams& item) {
    auto& slot = SlotOf<ItemsSlot>(ProgressSlotId::Items);
    auto copy = Copy(item);
    // A single item is removed as exactly one, whatever count the caller's item carries. The
    // payload therefore has no count.
    copy->SetCount(1);
    if (!slot.Remove(*copy)) return false;
    Stream().QueueCommand(ItemPayload(item, false), ProgressCommand::RemoveItemSingle, &slot);
    return true;
}

// Applies counts and removals as one command. The counts are set before the keys are removed, so a
// key present in both arguments is first set and then removed. "u" and "r" appear only when they
// have content, and with both arguments empty no index is used up.
void ProgressOperations::UpdateMarkers(const MarkerCounts& changedCounts,
                                       const std::vector<std::string>& removedIds) {
    if (changedCounts.empty() && removedIds.empty()) return;
    auto& slot = SlotOf<MarkersSlot>(ProgressSlotId::Markers);
    slot.SetCounts(changedCounts);
    slot.RemoveKeys(removedIds);
    Json p = Json::object();
    if (!changedCounts.empty()) {
        Json u = Json::object();
        for (const auto& [key, count] : changedCounts) u[key] = count;
        p["u"] = std::move(u);
    }
    if (!removedIds.empty()) p["r"] = removedIds;
    auto& stream = Stream();
    // The index is taken once and kept, because the command must be built with the same index it
    // is sent under.
    const std::string index = stream.NextIndex();
    stream.Send(index, stream.BuildCommand(ProgressCommand::MarkersUpdate, index, p, {&slot}));
}

void ProgressOperations::SetOffers(
    const std::string& slotKey,
    const std::optional<std::vector<std::shared_ptr<ShopOfferRecord>>>& products) {
    // An empty key or a missing list is ignored, but an existing list without records is stored
    // and sent as an empty array.
    if (slotKey.empty() || !products) return;
    auto& slot = SlotOf<OfferSlotsSlot>(ProgressSlotId::OfferSlots);
    slot.SetSlotOffers(slotKey, products);
    Json trees = Json::array();
    for (const auto& record : *products) {
        // Null records are skipped, so the array can be shorter than the list handed to the slot.
        if (record) trees.push_back(OfferSlotsSlot::EntryTreeOf(record.get()));
    }
    Stream().QueueCommand(Json{{"c", slotKey}, {"p", std::move(trees)}}, ProgressCommand::SetOffers, &slot);
}

// An unset hook counts as no match running, so task commands are then not held back.
bool ProgressOperations::MatchRunning() {
    const auto& running = GetHooks().isMatchRunning;
    return running && running();
}

// A command under a new index, sent at once without saving the slot.
void ProgressOperations::SendNew(ProgressCommand command, const Engine::Json& payload, Slot* slot) {
    auto& stream = Stream();
    const std::string index = stream.NextIndex();
    stream.Send(index, stream.BuildCommand(command, index, payload, {slot}));
}

// The slot refuses a level and track it does not accept as new; the command and the true result
// follow only an accepted reward.
bool ProgressOperations::BattlePassGiveReward(int32_t level, TypeReward track) {
    auto& slot = SlotOf<BattlePassSlot>(ProgressSlotId::BattlePass);
    if (!slot.AddReceivedReward(level, track)) return false;
    Stream().QueueCommand(Json{{"l", level}, {"t", static_cast<int32_t>(track)}},
                          ProgressCommand::BattlePassGiveReward, &slot);
    return true;
}

void ProgressOperations::BattlePassStartSeason(int64_t time, int32_t season) {
    auto& slot = SlotOf<BattlePassSlot>(ProgressSlotId::BattlePass);
    slot.StartSeason(time, season);
    Stream().QueueCommand(Json{{"t", time}, {"c", season}}, ProgressCommand::BattlePassStartSeason, &slot);
}

void ProgressOperations::BattlePassEndSeason(int64_t time) {
    auto& slot = SlotOf<BattlePassSlot>(ProgressSlotId::BattlePass);
    slot.EndSeason(time);
    Stream().QueueCommand(Json{{"t", time}}, ProgressCommand::BattlePassEndSeason, &slot);
}

void ProgressOperations::BattlePassFakeEndSeason() {
    auto& slot = SlotOf<BattlePassSlot>(ProgressSlotId::BattlePass);
    // The flag in the slot makes repeated calls harmless: once it is set, no further command is
    // queued. BattlePassMarkEndSeason guards itself the same way with its own flag.
    if (slot.FakeEnded()) return;
    slot.MarkFakeEnded();
    Stream().QueueCommand(Json{{"f", 1}}, ProgressCommand::BattlePassFakeEndSeason, &slot);
}

void ProgressOperations::BattlePassMarkEndSeason() {
    auto& slot = SlotOf<BattlePassSlot>(ProgressSlotId::BattlePass);
    if (slot.EndMarked()) return;
    slot.MarkEndMarked();
    Stream().SendCommand(Json{{"m", 1}}, ProgressCommand::BattlePassMarkEndSeason, {&slot});
}

void ProgressOperations::UpdateCurrentTasks(int32_t group, const std::vector<std::string>& ids) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    // The slot's setter returns false when it takes no change, and then nothing is reported. The
    // next three operations rely on the same kind of result.
    if (!slot.SetCurrentTasks(group, ids)) return;
    Stream().QueueCommand(Json{{"t", ids}, {"tt", group}}, ProgressCommand::UpdateCurrentTasks, &slot);
}

void ProgressOperations::UpdateSaveDayDailyTasks(int32_t day) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.SetLastDayGenerateDailyTasks(day)) return;
    Stream().QueueCommand(Json{{"d", day}}, ProgressCommand::UpdateSaveDayDailyTasks, &slot);
}

void ProgressOperations::RefreshDailyTask(const std::string& oldId, const std::string& newId, int32_t day) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.RefreshDailyTask(oldId, newId, day)) return;
    Stream().QueueCommand(Json{{"r", oldId}, {"a", newId}, {"d", day}}, ProgressCommand::RefreshDailyTask, &slot);
}

void ProgressOperations::ClearUsedQuests() {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.ClearUsedTasks(GameTasksSystemSlot::kDailyGroup)) return;
    Stream().QueueCommand(Json{{"tt", GameTasksSystemSlot::kDailyGroup}}, ProgressCommand::ClearUsedQuests, &slot);
}

void ProgressOperations::UpdateCurrentDailyGifts(int32_t day, int32_t index) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    const auto& r = slot.Record();
    // Only a repeat of both values is dropped. With day 12 and index 3 stored, (12, 3) ends here,
    // while (12, 4) stores and sends both. The test must precede the setters, because r refers to
    // the slot's record.
    if (day == r._lastDayGenerateDailyGifts && index == r._lastIndexGenerateDailyGifts) return;
    slot.SetLastDayGenerateDailyGifts(day);
    slot.SetLastIndexGenerateDailyGifts(index);
    Stream().QueueCommand(Json{{"d", day}, {"i", index}}, ProgressCommand::UpdateCurrentDailyGifts, &slot);
}

void ProgressOperations::UpdateOpenedDailyGifts(int32_t index, int32_t time) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    const auto& r = slot.Record();
    // Only a repeat of both halves is dropped: a one-gift set reopens at the same index with a new
    // time, which must be kept or the gift would stay open.
    if (index == r._lastIndexOpenedDailyGifts && time == r._lastTimeOpenedDailyGifts) return;
    slot.SetLastIndexOpenedDailyGifts(index);
    slot.SetLastTimeOpenedDailyGifts(time);
    Stream().QueueCommand(Json{{"i", index}, {"t", time}}, ProgressCommand::UpdateOpenedDailyGifts, &slot);
}

// Unlike the daily gifts, there is no comparison with the stored index, so a repeated index is
// queued again.
void ProgressOperations::UpdateCurrentBonusGifts(int32_t index) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    slot.SetLastIndexGenerateBonusGifts(index);
    Stream().QueueCommand(Json{{"i", index}}, ProgressCommand::UpdateCurrentBonusGifts, &slot);
}

void ProgressOperations::GameTaskReset(const std::string& taskKey) {
    auto& slot = SlotOf<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    if (!slot.ResetTask(taskKey)) return;
    // During a match the task is still reset in the slot, but the command is held back. The order
    // matters: testing the match first would skip the reset as well.
    if (MatchRunning()) return;
    Stream().QueueCommand(Json{{"i", taskKey}}, ProgressCommand::GameTaskReset, &slot);
}

// Stores the value and sends the command, then saves the slot itself. The string overload and the
// other storage and settings operations keep the same sequence, and an unaccepted change leaves
// before both the send and the save.
void ProgressOperations::GameTaskAddValueStorage(const std::string& key, int32_t value) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.AddStorageValue(key, Json(value))) return;
    Stream().SendCommand(Json{{"t", key}, {"v", value}}, ProgressCommand::GameTaskAddValueStorage, {&slot});
    slot.Save();
}

void ProgressOperations::GameTaskAddValueStorage(const std::string& key, const std::string& value) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.AddStorageValue(key, Json(value))) return;
    Stream().SendCommand(Json{{"t", key}, {"v", value}}, ProgressCommand::GameTaskAddValueStorage, {&slot});
    slot.Save();
}

void ProgressOperations::GameTaskRemoveValueStorage(const std::string& key, int32_t value) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.RemoveStorageValue(key, Json(value))) return;
    Stream().SendCommand(Json{{"t", key}, {"v", value}}, ProgressCommand::GameTaskRemoveValueStorage, {&slot});
    slot.Save();
}

void ProgressOperations::GameTaskClearStorage(const std::string& key) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    if (!slot.ClearStorage(key)) return;
    Stream().SendCommand(Json{{"t", key}}, ProgressCommand::GameTaskClearStorage, {&slot});
    slot.Save();
}

void ProgressOperations::GameTaskUpdateSettings(const std::string& key, const std::optional<int32_t>& value) {
    auto& slot = SlotOf<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    // A missing value reaches the slot as an empty optional but the command as JSON null under
    // "v", so the member is present in both cases.
    const std::optional<Json> stored = value ? std::optional<Json>(Json(*value)) : std::nullopt;
    if (!slot.SetSetting(key, stored)) return;
    Stream().SendCommand(Json{{"t", key}, {"v", stored.value_or(Json())}}, ProgressCommand::GameTaskUpdateSettings,
                         {&slot});
    slot.Save();
}

// Collects the pending task changes into one object per task, for example {"taskA":{"k":2}}, and
// queues them under the given command. With no changes, nothing is queued.
void ProgressOperations::FlushPending(ProgressCommand command) {
    auto& slot = SlotOf<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    // Plain auto takes a copy, so the list does not depend on the slot once ClearChanges has run.
    const auto changes = slot.GetChanges();
    if (changes.empty()) return;
    Json p = Json::object();
    for (const auto& [task, values] : changes) {
        Json entry = Json::object();
        for (const auto& [key, value] : values) entry[key] = value;
        p[task] = std::move(entry);
    }
    // Clearing here keeps the next flush from reporting the same changes again.
    slot.ClearChanges();
    Stream().QueueCommand(p, command, &slot);
}

// During a match the changes simply stay in the slot and go out with a later flush.
void ProgressOperations::FlushPendingOutsideMatch(ProgressCommand command) {
    if (!MatchRunning()) FlushPending(command);
}

// Resets the touched tasks whose key begins with the group's decimal text; group 3 selects keys
// starting with "3". Untouched tasks are passed over, so they cause no commands.
void ProgressOperations::ResetTasksOfGroup(int32_t group) {
    auto& slot = SlotOf<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    const std::string prefix = std::to_string(group);
    std::vector<std::string> keys;
    for (const auto& [key, task] : slot.Record().TaskProgresses) {
        // With a start position of 0, rfind can match only at the beginning of the key.
        if (key.rfind(prefix, 0) == 0 && !task.Untouched()) keys.push_back(key);
    }
    if (keys.empty()) return;
    // The keys were copied out first because each reset changes the slot whose record the loop
    // above was reading.
    for (const auto& key : keys) ResetStoredTask(key);
    // One save after the loop also covers resets for which GameTaskReset queued no command because
    // a match was running.
    slot.Save();
}

// Resets progress, storage and settings of one task as one batch. Pending changes are flushed
// first, so that progress made before the reset is reported ahead of it. This flush covers all
// tasks with pending changes and ignores a running match.
void ProgressOperations::ResetStoredTask(const std::string& taskKey) {
    auto& stream = Stream();
    stream.BeginChanges(ProgressOperation::GameTaskReset);
    FlushPending(ProgressCommand::GameTaskChangeProgress);
    GameTaskReset(taskKey);
    GameTaskClearStorage(taskKey);
    GameTaskUpdateSettings(taskKey, std::nullopt);
    stream.EndChanges();
}

// The slot merges the entries into what it has, while the command carries only the entries passed
// in, not the merged result.
void ProgressOperations::UpdateGameModesRotation(const GameModesRotationSlot::Entries& rotation) {
    auto& slot = SlotOf<GameModesRotationSlot>(ProgressSlotId::GameModesRotation);
    slot.Merge(rotation);
    SendNew(ProgressCommand::GameModesRotationUpdate, Json{{"s", GameModesRotationSlot::ToTree(rotation)}}, &slot);
}

// The tap reward setters share one command, and the members present tell which part changed: "cc"
// for cats, "ct" for time, "gs" for game slots. This one sends cats and time together in a single
// command.
void ProgressOperations::SetTapRewardsCats(const std::vector<int32_t>& cats, int32_t time) {
    auto& slot = SlotOf<TapRewardsSlot>(ProgressSlotId::TapRewards);
    slot.SetSelectedCats(cats);
    slot.SetCatsUpdateTime(time);
    SendNew(ProgressCommand::TapRewardsUpdate, Json{{"cc", cats}, {"ct", time}}, &slot);
}

void ProgressOperations::SetTapRewardsSelectedCats(const std::optional<std::vector<int32_t>>& cats) {
    auto& slot = SlotOf<TapRewardsSlot>(ProgressSlotId::TapRewards);
    // A missing list is treated as an empty selection and is sent, whereas SetTapRewardsGifts
    // ignores a missing list.
    const auto list = cats.value_or(std::vector<int32_t>{});
    slot.SetSelectedCats(list);
    SendNew(ProgressCommand::TapRewardsUpdate, Json{{"cc", list}}, &slot);
}

void ProgressOperations::SetTapRewardsTime(int32_t time) {
    auto& slot = SlotOf<TapRewardsSlot>(ProgressSlotId::TapRewards);
    slot.SetCatsUpdateTime(time);
    SendNew(ProgressCommand::TapRewardsUpdate, Json{{"ct", time}}, &slot);
}

void ProgressOperations::SetTapRewardsGifts(const std::optional<std::vector<TapRewardsGameSlot>>& gifts) {
    if (!gifts) return;
    auto& slot = SlotOf<TapRewardsSlot>(ProgressSlotId::TapRewards);
    slot.SetGameSlots(gifts);
    Json list = Json::array();
    for (const auto& gift : *gifts) list.push_back(TapRewardsSlot::GameSlotTree(gift));
    SendNew(ProgressCommand::TapRewardsUpdate, Json{{"gs", std::move(list)}}, &slot);
}

void ProgressOperations::TutorialComplete(int32_t tutorial, const std::string& extra) {
    auto& slot = SlotOf<TutorialsSlot>(ProgressSlotId::Tutorials);
    slot.MarkCompleted(tutorial);
    Json p{{"t", tutorial}};
    // "c" is present only for non-empty extra text.
    if (!extra.empty()) p["c"] = extra;
    Stream().QueueCommand(p, ProgressCommand::TutorialComplete, &slot);
}

// Sends an event that touches no slot, so the command is built with an empty slot list. The result
// is true whenever the call returns.
bool ProgressOperations::SendAnalyticsEvent(int32_t eventId, const Engine::Json& parameters) {
    Json p{{"eid", eventId}};
    // The hook works on the top-level object and runs before "params" is set, so a "params" member
    // it adds would be replaced.
    if (const auto& common = GetHooks().addCommonParameters) common(p);
    Json params = Json::object();
    if (parameters.is_object()) {
        for (const auto& [key, value] : parameters.items()) {
            // Null parameters are dropped: {"a":1,"b":null} becomes {"a":1}. Anything other than
            // an object yields empty params.
            if (!value.is_null()) params[key] = value;
        }
    }
    p["params"] = std::move(params);
    auto& stream = Stream();
    const std::string index = stream.NextIndex();
    stream.Send(index, stream.BuildCommand(ProgressCommand::AnalyticsProgress, index, p, {}));
    return true;
}

// Sets a value, or removes the key when no value is given. Such a removal is still reported as an
// Add, with null as the value, and only if the key was there to remove. The None key is logged and
// refused.
void ProgressOperations::AddUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value) {
    const int32_t k = static_cast<int32_t>(key);
    if (key == UtilityKey::None) {
        Engine::Debug::LogError("Tring to Add NONE key");
        return;
    }
    auto& slot = SlotOf<UtilityDictionarySlot>(ProgressSlotId::UtilityDictionary);
    if (value) {
        slot.Set(k, *value);
    } else if (!slot.Remove(k)) {
        return;
    }
    Json entry = Json::object();
    entry[std::to_string(k)] = value.value_or(Json());
    Json p = Json::object();
    p[UtilityChangeText(UtilityChange::Add)] = std::move(entry);
    Stream().QueueCommand(p, ProgressCommand::UpdateUtilityDictionaryValue, &slot);
}

// The value does not influence the removal; it is only passed on in the command, as null when
// missing.
void ProgressOperations::RemoveUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value) {
    const int32_t k = static_cast<int32_t>(key);
    if (key == UtilityKey::None) {
        Engine::Debug::LogError("Tring to Remove NONE key");
        return;
    }
    auto& slot = SlotOf<UtilityDictionarySlot>(ProgressSlotId::UtilityDictionary);
    if (!slot.Remove(k)) return;
    Json entry = Json::object();
    entry[std::to_string(k)] = value.value_or(Json());
    Json p = Json::object();
    p[UtilityChangeText(UtilityChange::Remove)] = std::move(entry);
    Stream().QueueCommand(p, ProgressCommand::UpdateUtilityDictionaryValue, &slot);
}

void ProgressOperations::AddUtilityId(int32_t id) {
    if (SlotOf<UtilityIdsSlot>(ProgressSlotId::UtilityIds).AddId(id)) {
        ReportUtilityId(static_cast<int32_t>(UtilityChange::Add), IdText(id));
    }
}

void ProgressOperations::RemoveUtilityId(int32_t id) {
    if (SlotOf<UtilityIdsSlot>(ProgressSlotId::UtilityIds).RemoveId(id)) {
        ReportUtilityId(static_cast<int32_t>(UtilityChange::Remove), IdText(id));
    }
}

// Removes the old id and adds the new one, then reports what really happened. Replacing 7 with 9
// is a Replace if both steps worked, an Add of 9 if 7 was not held, a Remove of 7 if 9 could not
// be added, and nothing if neither changed.
void ProgressOperations::ReplaceUtilityId(int32_t id, int32_t replacedId) {
    auto& slot = SlotOf<UtilityIdsSlot>(ProgressSlotId::UtilityIds);
    const bool removed = slot.RemoveId(replacedId);
    const bool added = slot.AddId(id);
    if (removed && added) {
        ReportUtilityId(static_cast<int32_t>(UtilityChange::Replace),
                        IdText(replacedId) + UtilityIdsSlot::kSeparator + IdText(id));
    } else if (added) {
        ReportUtilityId(static_cast<int32_t>(UtilityChange::Add), IdText(id));
    } else if (removed) {
        ReportUtilityId(static_cast<int32_t>(UtilityChange::Remove), IdText(replacedId));
    }
}

void ProgressOperations::ReportUtilityId(int32_t change, const std::string& text) {
    auto& slot = ProgressSlotRegistry::UtilityIdsSlot();
    Json p = Json::object();
    // The change kind is written as its number in text form, unlike the utility values, which use
    // UtilityChangeText.
    p[std::to_string(change)] = text;
    Stream().QueueCommand(p, ProgressCommand::UpdateUtilityIds, &slot);
}

}  // namespace Quillory
