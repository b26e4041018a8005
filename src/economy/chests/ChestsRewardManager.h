#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/chests/ChestRewardCalculation.h"
#include "economy/chests/ChestsRewardCalculationConfigsManager.h"
#include "platform/engine/Json.h"

namespace Quillory {

// The entry point of the on-device chest computation: turns the player's items, the cards per
// level and the chest-opening history (all JSON texts) into the calculation's inputs and returns
// the reward as JSON text. One per world.
class ChestsRewardManager {
public:
    using ItemsTable = ChestReward::Items;

    struct Statics {
        std::unique_ptr<ChestsRewardManager> instance;
    };

    static ChestsRewardManager& Instance();

    ChestsRewardCalculationConfigsManager chestSettingsConfig;
    ChestRewardCalculation rewardCalculation;

    void SetUpChestsRewardConfig(const std::string& json) { chestSettingsConfig.SetUpChestsRewardConfig(json); }
    void SetUpChestChancesChangerConfig(const std::string& json) { chestSettingsConfig.SetUpChestChancesChangerConfig(json); }
    void SetUpChestRewardsSequenceConfig(const std::string& json) { chestSettingsConfig.SetUpChestRewardsSequenceConfig(json); }
    void SetUpAvaliableCatsForDropConfig(const std::string& json) { chestSettingsConfig.SetUpAvaliableCatsForDropConfig(json); }
    LevelBonusReward GetLevelBonus(int32_t level) const { return chestSettingsConfig.GetLevelBonus(level); }

    // The reward JSON, or none (logged) when the inputs cannot give one: the chest stays closed.
    std::optional<std::string> GetRewardForSmallChest(const std::string& items, const std::string& cards, const std::string& history);
    std::optional<std::string> GetRewardForBigChest(const std::string& items, const std::string& cards, const std::string& history);
    std::optional<std::string> GetRewardForMegaChest(const std::string& items, const std::string& cards, const std::string& history);

    // Owner -> item type -> item id -> count from nested dictionaries; the first value of an entry
    // stays. None (logged) when a name is not a number or a value does not convert.
    static std::optional<ItemsTable> ParseItems(const Engine::Json& dictionary);
    // The owned characters (owner 0, type 2), the player level (owner 0, type 3, item 1003) and a
    // record for every owned character with an owner entry of its own. Throws ChestCalculationError
    // for a character lacking its level, rank or cards.
    static void ExtractCharacters(const ItemsTable& items, std::vector<CatConfig>& characters, std::vector<int32_t>& owned,
                                  int32_t& playerLevel);

private:
    std::optional<std::string> Compute(const std::string& items, const std::string& cards, const std::string& history,
                                       int32_t smallChests, int32_t cardPacks, int32_t cats);
};

}  // namespace Quillory
