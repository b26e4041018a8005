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
#include "progress/catalog/ShopOfferRecord.h"
#include "progress/items/CurrencyItem.h"
#include "progress/slots/UtilityKey.h"
#include "progress/sync/CurrencyChangeKind.h"

namespace Quillory {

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

    static void GameTaskReset(const std::string& taskKey);

    static bool SendAnalyticsEvent(int32_t eventId, const Engine::Json& parameters);

    static void AddUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value);
    static void RemoveUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value);
    static void AddUtilityId(int32_t id);
    static void RemoveUtilityId(int32_t id);
    static void ReplaceUtilityId(int32_t id, int32_t replacedId);

  private:
    static void ReportUnobtainedRewards();
    static void ReportUtilityId(int32_t change, const std::string& text);
};

}  // namespace Quillory
