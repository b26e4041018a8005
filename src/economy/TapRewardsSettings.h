#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

struct CatsRewardsSettings {
    int32_t RotationCount = 0;
    int32_t RefreshInterval = 0;
    std::vector<ItemParamsPtr> Rewards;
};

struct GameSlotsRewardsSettings {
    std::vector<ItemParamsPtr> Rewards;
};

// The "TapRewards" document, read from its current version.
struct TapRewardsSettings {
    std::optional<CatsRewardsSettings> Cats;
    std::optional<GameSlotsRewardsSettings> GameSlots;

    // The document of the world's configuration; none when it is missing or unreadable.
    static std::optional<TapRewardsSettings> Current();
    // An unreadable field is logged and read as its default.
    static TapRewardsSettings FromJson(const Engine::Json& json);
};

}  // namespace Quillory
