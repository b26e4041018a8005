/*
 * Numbers the reasons for taking items and pairs each with its text, as ItemObtainSource does for
 * adding them. The two enums share some names but not their numbers: CatUpgrade is 6 here and 9
 * there, Dev is 10 here and 7 there. A value must therefore not be cast from one to the other.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "progress/data/EnumText.h"

namespace Quillory {

// Why owned items were taken; the value name goes to analytics.
enum class ItemSpendReason : int32_t {
    None = 0,
    StartBPSeason = 1,
    BPLevelUp = 2,
    BPRewardMaxLevel = 3,
    BPBuyLevel = 4,
    BuyBattlePass = 5,
    CatUpgrade = 6,
    DistributeVacCars = 7,
    TradeTokensToChest = 8,
    OpenChest = 9,
    Dev = 10,
    RefreshDailTask = 11,
    RecalculateTrophy = 12,
    ObtainOffer = 13,
    ResetSeasonTrophy = 14,
    TradeQuestTokensToGifts = 15,
    Transaction = 16,
    BattleRewardSpend = 17,
};

template <>
struct EnumNames<ItemSpendReason> {
    // Eighteen entries for the values 0 to 17. The texts match the enumerators' exact spelling,
    // including DistributeVacCars and RefreshDailTask, so changing one changes the name sent to
    // analytics.
    static constexpr std::array<std::pair<ItemSpendReason, std::string_view>, 18> values{{
        {ItemSpendReason::None, "None"},
        {ItemSpendReason::StartBPSeason, "StartBPSeason"},
        {ItemSpendReason::BPLevelUp, "BPLevelUp"},
        {ItemSpendReason::BPRewardMaxLevel, "BPRewardMaxLevel"},
        {ItemSpendReason::BPBuyLevel, "BPBuyLevel"},
        {ItemSpendReason::BuyBattlePass, "BuyBattlePass"},
        {ItemSpendReason::CatUpgrade, "CatUpgrade"},
        {ItemSpendReason::DistributeVacCars, "DistributeVacCars"},
        {ItemSpendReason::TradeTokensToChest, "TradeTokensToChest"},
        {ItemSpendReason::OpenChest, "OpenChest"},
        {ItemSpendReason::Dev, "Dev"},
        {ItemSpendReason::RefreshDailTask, "RefreshDailTask"},
        {ItemSpendReason::RecalculateTrophy, "RecalculateTrophy"},
        {ItemSpendReason::ObtainOffer, "ObtainOffer"},
        {ItemSpendReason::ResetSeasonTrophy, "ResetSeasonTrophy"},
        {ItemSpendReason::TradeQuestTokensToGifts, "TradeQuestTokensToGifts"},
        {ItemSpendReason::Transaction, "Transaction"},
        {ItemSpendReason::BattleRewardSpend, "BattleRewardSpend"},
    }};
};

}  // namespace Quillory
