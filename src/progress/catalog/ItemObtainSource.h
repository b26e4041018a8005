/*
 * Numbers the reasons for adding items and pairs each with its text. The numbers run from 0 to 18
 * without gaps, and the texts repeat the enumerators letter for letter. Renaming an entry's text
 * changes what analytics receives, while the enumerator alone can be renamed without that effect.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "progress/data/EnumText.h"

namespace Quillory {

// Why owned items were added; the value name goes to analytics.
enum class ItemObtainSource : int32_t {
    None = 0,
    BattlePass = 1,
    TrophyRoad = 2,
    TrophyRoadLostItem = 3,
    LevelUp = 4,
    ChestTokens = 5,
    Battle = 6,
    Dev = 7,
    DistributeCards = 8,
    CatUpgrade = 9,
    GameMode = 10,
    NewCat = 11,
    CatRankUp = 12,
    RecalculateTrophy = 13,
    Task = 14,
    Gift = 15,
    Shop = 16,
    OpenChest = 17,
    BattleTokensForDoublers = 18,
};

template <>
struct EnumNames<ItemObtainSource> {
    // Nineteen entries for the values 0 to 18. A new reason needs an enumerator, an entry and a
    // larger size; if only the size grows, the spare pair reads as None with an empty name.
    static constexpr std::array<std::pair<ItemObtainSource, std::string_view>, 19> values{{
        {ItemObtainSource::None, "None"},
        {ItemObtainSource::BattlePass, "BattlePass"},
        {ItemObtainSource::TrophyRoad, "TrophyRoad"},
        {ItemObtainSource::TrophyRoadLostItem, "TrophyRoadLostItem"},
        {ItemObtainSource::LevelUp, "LevelUp"},
        {ItemObtainSource::ChestTokens, "ChestTokens"},
        {ItemObtainSource::Battle, "Battle"},
        {ItemObtainSource::Dev, "Dev"},
        {ItemObtainSource::DistributeCards, "DistributeCards"},
        {ItemObtainSource::CatUpgrade, "CatUpgrade"},
        {ItemObtainSource::GameMode, "GameMode"},
        {ItemObtainSource::NewCat, "NewCat"},
        {ItemObtainSource::CatRankUp, "CatRankUp"},
        {ItemObtainSource::RecalculateTrophy, "RecalculateTrophy"},
        {ItemObtainSource::Task, "Task"},
        {ItemObtainSource::Gift, "Gift"},
        {ItemObtainSource::Shop, "Shop"},
        {ItemObtainSource::OpenChest, "OpenChest"},
        {ItemObtainSource::BattleTokensForDoublers, "BattleTokensForDoublers"},
    }};
};

}  // namespace Quillory
