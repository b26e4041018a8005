#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// One gift of a daily set: everything it gives.
struct DailyGiftSetting {
    std::vector<ItemParamsPtr> Gifts;  // "g"
};

// One bonus gift and its price in quest tokens.
struct BonusGiftSetting {
    std::vector<ItemParamsPtr> Gifts;  // "g"
    int32_t _countQuestTokens = 0;     // "t"
};

// The quests document's "dg": the daily gift sets in rotation order.
struct DailyGiftsConfig {
    int32_t _timeOpenGifts = 0;                                  // "to": seconds between two gifts of a set
    std::vector<std::vector<DailyGiftSetting>> DailyGiftsSettings;  // "rs"; a missing set reads as empty
};

// The quests document's "bg": the bonus gifts in rotation order.
struct BonusGiftsConfig {
    std::vector<std::optional<BonusGiftSetting>> BonusGiftsSettings;  // "rs"; a missing entry reads as none
};

void from_json(const Engine::Json& j, DailyGiftSetting& s);
void from_json(const Engine::Json& j, BonusGiftSetting& s);
void from_json(const Engine::Json& j, DailyGiftsConfig& c);
void from_json(const Engine::Json& j, BonusGiftsConfig& c);

}  // namespace Quillory
