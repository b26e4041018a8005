#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {
class InventoryItem;
}

namespace Quillory::Analytics {

// The item events of the analytics, each queued through the in-house analytics.
class AnalyticsEvents {
  public:
    static constexpr int32_t kCurrencyObtained = 5;
    static constexpr int32_t kCurrencySpent = 6;
    static constexpr int32_t kChestObtained = 16;
    static constexpr int32_t kItemObtained = 18;
    static constexpr int32_t kCatCardsObtained = 19;

    // The state every analytics command carries: game mode (empty: the mode selection is not
    // part of this client yet), player level and trophies, owned cats, the cat cards held in
    // total, and the battle-pass season and whether it runs.
    static void AddCommonParameters(Engine::Json& event);

    static void SendCurrencyObtained(int32_t amount, int32_t balance, const std::string& currency,
                                     const std::string& source);
    static void SendCurrencySpent(int32_t amount, int32_t balance, const std::string& currency,
                                  const std::string& reason);
    static void SendItemObtained(const std::shared_ptr<InventoryItem>& item, const ItemParamsPtr& sourceItem,
                                 ItemObtainSource source);
    static void SendChestObtained(int32_t chestId, const ItemParamsPtr& sourceItem, const std::string& source,
                                  const std::string& productId);
    static void SendCatCardsObtained(int32_t catId, int32_t cards, const std::string& rarity, int32_t level,
                                     int32_t rank, bool fromDistribution, const std::string& catName,
                                     const std::string& role, const std::string& source);

    // The match events of the game modes.
    static constexpr int32_t kMatchStart = 7;
    static constexpr int32_t kMatchEnd = 9;
    static constexpr int32_t kEvent10 = 10;
    static void SendEvent10(int32_t number, const std::string& text1, const std::string& text2);
    static void SendMatchStarted(const std::string& modeText);
    // The duration with the mode controller's averages (-1 each without a controller).
    static void SendMatchDuration(int32_t seconds, int32_t averagePing, int32_t averageFrameRate);
};

}  // namespace Quillory::Analytics
