#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/TypeReward.h"

namespace Quillory {

// One level of a season ("lp" entry).
struct BattlePassLevelSettings {
    int32_t LevelPriceInToken = 0;  // "lpt"
    int32_t LevelPriceInGems = 0;   // "lpg"
    int32_t BlockTime = 0;          // "lpb"
};

// One reward of a track ("fr"/"pr" entry): an item id and a count; an id of 0 or less is no reward.
struct BattlePassLevelReward {
    int32_t IndexReward = 0;  // "r"
    int32_t Count = 0;        // "c"
};

// The token reward tables ("rs").
struct BattlePassRewardConfig {
    std::map<int32_t, int32_t> UsualReward;  // "u"
    std::map<int32_t, int32_t> SoloReward;   // "s"
    std::map<int32_t, int32_t> DuoReward;    // "d"
};

// A level as the window lists it: its time lock and one reward per track (an element may be none).
struct BattlePassLevelEntry {
    int32_t level = 0;  // -1: the header row the window inserts
    int64_t unlockTime = 0;
    std::vector<ItemParamsPtr> freeRewards;
    std::vector<ItemParamsPtr> paidRewards;
    ItemParamsPtr RewardsOf(TypeReward track) const;
};

// One season of the battle-pass document.
class BattlePassSeasonConfig {
public:
    static constexpr int32_t kPassTokens = 6001;
    static constexpr int32_t kGems = 2001;
    using RewardTable = std::map<int32_t, BattlePassLevelReward>;

    int32_t Number = 0;                 // "ns"
    std::optional<std::string> NameKey; // "n": a localisation key
    int64_t StartTime = 0;              // "s"
    int64_t EndTime = 0;                // "e"
    int32_t CountTokenOnMaxLevel = 0;   // "m"
    int32_t PriceBattlePassInGems = 0;  // "p"
    RewardTable FreeRewards;            // "fr"
    RewardTable PaidRewards;            // "pr"
    std::optional<std::map<int32_t, int32_t>> SpecialRewards;  // "sr"
    std::optional<BattlePassRewardConfig> RewardConfig;        // "rs"
    std::optional<std::map<int32_t, BattlePassLevelSettings>> LevelSettings;  // "lp"

    static BattlePassSeasonConfig FromJson(const Engine::Json& j);

    std::string Name() const;
    int32_t LevelCount() const;
    const BattlePassLevelSettings* LevelSettingsOf(int32_t level) const;
    ItemParamsPtr LevelTokenCost(int32_t level) const;
    ItemParamsPtr LevelGemPrice(int32_t level) const;
    // The gems of buying `count` levels from `currentLevel`; none when nothing can be bought.
    ItemParamsPtr LevelsGemPrice(int32_t count, int32_t currentLevel) const;
    ItemParamsPtr MaxLevelGems(int32_t gemsPerToken) const;
    ItemParamsPtr RewardOf(int32_t level, TypeReward track, int64_t seasonStart) const;
    static ItemParamsPtr RewardFromTable(int32_t level, const RewardTable& table);
    int32_t UsualTokens(int32_t key) const;
    int64_t UnlockTime(int32_t level, int64_t seasonStart) const;
    int32_t UnlockedLevelAt(int64_t time, int64_t seasonStart) const;
    int64_t TimeToNextUnlock(int64_t now, int64_t seasonStart) const;
    // Built on first use from the start time given then, and kept with the record.
    const std::vector<BattlePassLevelEntry>& LevelEntries(int64_t seasonStart) const;
    const std::optional<std::vector<int32_t>>& SpecialRewardLevels() const;

private:
    mutable std::optional<std::vector<BattlePassLevelEntry>> levelEntries_;
    mutable std::optional<std::optional<std::vector<int32_t>>> specialLevels_;
};

}  // namespace Quillory
