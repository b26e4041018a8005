#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"
#include "progress/items/ShopOfferRecord.h"
#include "progress/catalog/TypeReward.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/GameModesRotationSlot.h"
#include "progress/slots/TapRewardsSlot.h"
#include "progress/slots/UtilityKey.h"
#include "progress/slots/base/ProgressCommand.h"
#include "progress/sync/CurrencyChangeKind.h"

namespace Quillory {

class Slot;

// The typed progress operations of the world's progress stream: each changes one slot on the
// device, stops when the slot reports no change, and records the command that reports it.
class ProgressOperations {
  public:
    using MarkerCounts = tsl::ordered_map<std::string, int32_t>;

    struct Hooks {
        // A match is running (task resets then stay local).
        std::function<bool()> isMatchRunning;
        // The analytics facade's common parameters, added to every analytics command.
        std::function<void(Engine::Json&)> addCommonParameters;
    };
    struct Statics {
        Hooks hooks;
    };
    static Hooks& GetHooks();

    static void SetNick(const std::string& nick);
    static void SetAvatarIndex(int32_t index);

    // False when nothing changed (already equipped, or not equipped).
    static bool EquipAbility(int32_t catId, int32_t abilityId);
    static bool UnequipAbility(int32_t catId, int32_t abilityId);
    static void SetNewChestHistory(const std::string& key, const std::vector<int32_t>& values);
    static void UpdatePlayerStatistic(const std::string& key, const Engine::Json& value);

    // The reward as its trophy threshold and whether it lies on the special track.
    static void MarkTrophyRoadRewardObtained(int32_t seasonId, int32_t rewardTrophies, bool special);
    // The season record as the JSON writer gives it; the slot keeps its text.
    static void SaveTrophyRoadSeasonData(const Engine::Json& season);
    static void ClearObtainedRewards();
    static void SetTrophyRoadSeasonId(int32_t seasonId);
    static void AddUnobtainedReward(int32_t rewardId);
    static void RemoveUnobtainedReward(int32_t rewardId);

    static void SetCalendaryContextOffersQueue(
        const std::optional<tsl::ordered_map<int32_t, std::vector<std::string>>>& queues);
    static void SetCalendaryCompletedConditions(
        const std::optional<tsl::ordered_set<std::string>>& conditions);
    static void SetDailySlotUpdatedTime(const Engine::DateTime& time);

    // False when nothing was added: a count of 0, or a sum past the largest count.
    static bool AddCurrency(const CurrencyItem& currency, CurrencyChangeKind kind);
    static bool SpendCurrency(const CurrencyItem& currency, CurrencyChangeKind kind);

    static bool AddTrophy(const ItemParams& item);
    static bool RemoveTrophy(const ItemParams& item);

    static bool AddItemConsumable(const ItemParams& item);
    static bool RemoveItemConsumable(const ItemParams& item);
    static bool AddItemSingle(const ItemParams& item);
    static bool RemoveItemSingle(const ItemParams& item);

    static void UpdateMarkers(const MarkerCounts& changedCounts, const std::vector<std::string>& removedIds);
    static void SetOffers(const std::string& slotKey,
                          const std::optional<std::vector<std::shared_ptr<ShopOfferRecord>>>& products);

    static bool BattlePassGiveReward(int32_t level, TypeReward track);
    static void BattlePassStartSeason(int64_t time, int32_t season);
    static void BattlePassEndSeason(int64_t time);
    static void BattlePassFakeEndSeason();
    // Sent without saving the slot.
    static void BattlePassMarkEndSeason();

    static void UpdateCurrentTasks(int32_t group, const std::vector<std::string>& ids);
    static void UpdateSaveDayDailyTasks(int32_t day);
    static void RefreshDailyTask(const std::string& oldId, const std::string& newId, int32_t day);
    static void ClearUsedQuests();
    static void UpdateCurrentDailyGifts(int32_t day, int32_t index);
    static void UpdateOpenedDailyGifts(int32_t index, int32_t time);
    static void UpdateCurrentBonusGifts(int32_t index);

    static void GameTaskReset(const std::string& taskKey);
    static void GameTaskAddValueStorage(const std::string& key, int32_t value);
    // A text value (a player id), for the values compared as text.
    static void GameTaskAddValueStorage(const std::string& key, const std::string& value);
    static void GameTaskRemoveValueStorage(const std::string& key, int32_t value);
    static void GameTaskClearStorage(const std::string& key);
    static void GameTaskUpdateSettings(const std::string& key, const std::optional<int32_t>& value);
    // Reports the task-progress slot's pending changes as the given command and empties them.
    static void FlushPending(ProgressCommand command);
    static void FlushPendingOutsideMatch(ProgressCommand command);
    // Resets the stored progress of every touched task of the group, one reset batch per task.
    static void ResetTasksOfGroup(int32_t group);
    // One task's stored progress reset in its own batch: pending changes, reset, storage, setting.
    static void ResetStoredTask(const std::string& taskKey);

    static void UpdateGameModesRotation(const GameModesRotationSlot::Entries& rotation);
    static void SetTapRewardsCats(const std::vector<int32_t>& cats, int32_t time);
    static void SetTapRewardsSelectedCats(const std::optional<std::vector<int32_t>>& cats);
    static void SetTapRewardsTime(int32_t time);
    static void SetTapRewardsGifts(const std::optional<std::vector<TapRewardsGameSlot>>& gifts);
    static void TutorialComplete(int32_t tutorial, const std::string& extra);

    static bool SendAnalyticsEvent(int32_t eventId, const Engine::Json& parameters);

    static void AddUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value);
    static void RemoveUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value);
    static void AddUtilityId(int32_t id);
    static void RemoveUtilityId(int32_t id);
    static void ReplaceUtilityId(int32_t id, int32_t replacedId);

  private:
    static void ReportUnobtainedRewards();
    static bool MatchRunning();
    static void SendNew(ProgressCommand command, const Engine::Json& payload, Slot* slot);
    static void ReportUtilityId(int32_t change, const std::string& text);
};

}  // namespace Quillory
