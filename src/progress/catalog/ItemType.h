#pragma once
#include <cstdint>
#include <string>

#include "progress/data/EnumText.h"

namespace Quillory {

// The kind of an ownable thing; every built-in id except the player's ends in its type number.
enum class ItemType : int32_t {
    None = -1,
    Player = 0,
    Currency = 1,
    Cat = 2,
    Stats = 3,
    CatCard = 4,
    Ability = 5,
    Chest = 6,
    BattlePass = 7,
    CatSkin = 8,
    MetaUnlocking = 9,
};

template <>
struct EnumNames<ItemType> {
    static constexpr std::array<std::pair<ItemType, std::string_view>, 11> values{{
        {ItemType::None, "None"},
        {ItemType::Player, "Player"},
        {ItemType::Currency, "Currency"},
        {ItemType::Cat, "Cat"},
        {ItemType::Stats, "Stats"},
        {ItemType::CatCard, "CatCard"},
        {ItemType::Ability, "Ability"},
        {ItemType::Chest, "Chest"},
        {ItemType::BattlePass, "BattlePass"},
        {ItemType::CatSkin, "CatSkin"},
        {ItemType::MetaUnlocking, "MetaUnlocking"},
    }};
};

// The definition an item reference carries: its type and catalogue name.
struct ItemKey {
    ItemType Type = ItemType::None;
    std::string Name;
    bool operator==(const ItemKey&) const = default;
};

}  // namespace Quillory
