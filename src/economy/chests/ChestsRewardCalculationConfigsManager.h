#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/tools/IObjectWithWeight.h"
#include "economy/chests/ChestDropEnums.h"

namespace Quillory {

// A chance in one float width, as the weight unit: chance x 10000 truncated toward zero.
int32_t ChanceWeight(float chance);

// A drop variety: its chance and the weight derived from it on first use.
struct DropVariety : QuilloryServer::IObjectWithWeight {
    DropRarity dropRarity = DropRarity::Common;
    float dropChance = 0.0f;
    int32_t Weight() const override {
        if (weight_ < 0) weight_ = ChanceWeight(dropChance);
        return weight_;
    }
    void SetWeight(int32_t w) { weight_ = w; }
    void ResetWeight() { weight_ = -1; }

private:
    mutable int32_t weight_ = -1;
};

struct SmallChestDrop : DropVariety {
    std::vector<DropType> dropType;
};
struct CoinsDrop : DropVariety {
    int32_t minCount = 0;
    int32_t maxCount = 0;
};
struct CardsDrop : DropVariety {
    int32_t minCount = 0;
    int32_t maxCount = 0;
};
struct BonusDrop : DropVariety {
    BonusType bonusType = BonusType::None;
    std::vector<int32_t> bonusCountSequence;
    int32_t minCount = 0;
    int32_t maxCount = 0;
};
struct LevelBonusReward {
    int32_t coinsBonus = 0;
    int32_t cardsBonus = 0;
};
struct CommonChestsParameters {
    int32_t smallChestCardPacksCount = 0;
    int32_t smallChestCatsCount = 0;
    int32_t smallChestsInBig = 0;
    int32_t bigChestCardPacksCount = 0;
    int32_t bigChestCatsCount = 0;
    int32_t smallChestsInMega = 0;
    int32_t megaChestCardPacksCount = 0;
    int32_t megaChestCatsCount = 0;
};
struct ChestChancesChanger {
    int32_t chestsOpenToChangeLegChance = 0;
    float growthValueFromSmall = 0.0f;
    float decreaseFromRare = 0.0f;
    float decreaseFromSuperRare = 0.0f;
    float decreaseFromEpic = 0.0f;
    float decreaseFromMythic = 0.0f;
    float reducePercentFromLeg = 0.0f;

    int32_t LegChanceGrowthFromSmallWeight() const { return ChanceWeight(growthValueFromSmall); }
    int32_t LegWeightDecreaseFromRare() const { return ChanceWeight(decreaseFromRare); }
    int32_t LegWeightDecreaseFromSuperRare() const { return ChanceWeight(decreaseFromSuperRare); }
    int32_t LegWeightDecreaseFromEpic() const { return ChanceWeight(decreaseFromEpic); }
    int32_t LegWeightDecreaseFromMythic() const { return ChanceWeight(decreaseFromMythic); }
};

// The four chest documents, parsed, with the total weight of each variety table. Tables keep the
// documents' order.
class ChestsRewardCalculationConfigsManager {
public:
    template <class V>
    using Table = tsl::ordered_map<DropRarity, V>;
    // Rarity -> the characters that can drop as new under it, in document order.
    using AvailableCats = tsl::ordered_map<DropRarity, std::vector<int32_t>>;

    CommonChestsParameters commonParameters;
    Table<SmallChestDrop> smallChestDropVarieties;
    int32_t smallChestDropVarietiesTotalWeight = 0;
    Table<CoinsDrop> coinsDropVarieties;
    int32_t coinsDropVarietiesTotalWeight = 0;
    Table<CardsDrop> cardsDropVarieties;
    int32_t cardsDropVarietiesTotalWeight = 0;
    Table<BonusDrop> bonusDropVarieties;
    int32_t bonusDropVarietiesTotalWeight = 0;
    tsl::ordered_map<int32_t, LevelBonusReward> levelBonusRewards;
    ChestChancesChanger chestChances;
    tsl::ordered_map<int32_t, DropRarity> chestsRewardsSequence;
    AvailableCats avaliableCatsForDrop;

    // Each parses its document and replaces only its own part; a document that does not parse
    // throws and leaves that part as it was.
    void SetUpChestsRewardConfig(const std::string& json);
    void SetUpChestChancesChangerConfig(const std::string& json);
    void SetUpChestRewardsSequenceConfig(const std::string& json);
    void SetUpAvaliableCatsForDropConfig(const std::string& json);

    LevelBonusReward GetLevelBonus(int32_t level) const;
};

}  // namespace Quillory
