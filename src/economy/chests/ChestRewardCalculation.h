#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/tools/RandomSource.h"
#include "economy/chests/ChestOpensHistory.h"
#include "economy/chests/ChestReward.h"
#include "economy/chests/ChestsRewardCalculationConfigsManager.h"

namespace Quillory {

// One of the player's characters as the drop calculation sees it.
struct CatConfig {
    int32_t catId = 0;
    int32_t level = 0;
    int32_t rank = 0;
    int32_t cards = 0;
    int32_t cardsNeeded = 0;
};

// A chest that cannot be computed from its inputs; the chest stays closed.
class ChestCalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Computes one chest's reward on the device, as a number of small chests, each drawing one drop
// variety by rarity. Every draw of one calculation comes from one random source.
class ChestRewardCalculation {
public:
    using AvailableCats = ChestsRewardCalculationConfigsManager::AvailableCats;
    using CardsToUpgrade = tsl::ordered_map<int32_t, int32_t>;

    static constexpr int32_t kCoins = 1001, kGems = 2001, kTokenDoublers = 5001, kCatCards = 2004;
    static constexpr int32_t kCategoryCurrency = 1, kCategoryCats = 2, kCategoryCatCards = 4;
    static constexpr int32_t kFirstCat = 9002, kSecondChestCat = 5002;

    // A clock-seeded source of its own.
    ChestRewardCalculation();
    // Tests script the draws.
    void SetRandom(std::shared_ptr<Core::RandomSource> random) { random_ = std::move(random); }

    // The history advances in place and comes back inside the reward; the available table and the
    // characters change in place. `owned` lists every owned character: none of them drops as new.
    // Throws ChestCalculationError when the inputs cannot give a reward.
    ChestReward GetReward(ChestOpensHistory& history, const ChestsRewardCalculationConfigsManager& config,
                          AvailableCats& available, std::vector<CatConfig>& characters, const std::vector<int32_t>& owned,
                          const CardsToUpgrade* cardsToUpgrade, int32_t playerLevel, int32_t cardPacksCount,
                          int32_t smallChestsCount, int32_t catsCount);

    // Moves weight between the common and legendary varieties by the history and shares out the
    // weight of varieties whose rarity has no character left; drops the characters from the sets.
    void AdjustChances(std::vector<SmallChestDrop>& working, const ChestsRewardCalculationConfigsManager& config,
                       AvailableCats& available, const std::vector<CatConfig>& characters, const std::vector<int32_t>& owned,
                       const ChestOpensHistory& history, size_t commonIndex, size_t legendaryIndex, int32_t legendaryWeight);

private:
    int32_t Random(int32_t minInclusive, int32_t maxExclusive);
    void SmallChest(ChestOpensHistory& history, const ChestsRewardCalculationConfigsManager& config, AvailableCats& available,
                    std::vector<CatConfig>& characters, const std::vector<int32_t>& owned, int32_t playerLevel,
                    int32_t cardPacksCount, std::vector<int32_t>& packs, ChestReward& reward);
    void CardsStep(const ChestsRewardCalculationConfigsManager& config, int32_t cardPacksCount, int32_t levelCards,
                   int32_t chestNumber, std::vector<int32_t>& packs, ChestReward& reward, std::vector<CatConfig>& characters);
    void BonusStep(const ChestsRewardCalculationConfigsManager& config, ChestReward& reward);
    // The new character, or 0 when the rarity's set is empty.
    int32_t NewCharacterStep(DropType type, ChestOpensHistory& history, AvailableCats& available);

    std::shared_ptr<Core::RandomSource> random_;
};

}  // namespace Quillory
