/*
 * Defines the rarities, their texts and the localisation keys of their display names. The enum
 * text and the key are separate: the first repeats the enumerator, the second is only a key to be
 * looked up.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "progress/data/EnumText.h"

namespace Quillory {

// Values 0 to 6 are contiguous, then the numbering jumps to 20 and 21, so the value cannot serve
// as an index into the nine-entry name table.
enum class ItemRarity : int32_t {
    None = 0,
    Common = 1,
    Rare = 2,
    SuperRare = 3,
    Epic = 4,
    Mythic = 5,
    Legendary = 6,
    First = 20,
    TrophyRoad = 21,
};

template <>
struct EnumNames<ItemRarity> {
    static constexpr std::array<std::pair<ItemRarity, std::string_view>, 9> values{{
        {ItemRarity::None, "None"},
        {ItemRarity::Common, "Common"},
        {ItemRarity::Rare, "Rare"},
        {ItemRarity::SuperRare, "SuperRare"},
        {ItemRarity::Epic, "Epic"},
        {ItemRarity::Mythic, "Mythic"},
        {ItemRarity::Legendary, "Legendary"},
        {ItemRarity::First, "First"},
        {ItemRarity::TrophyRoad, "TrophyRoad"},
    }};
};

// The localisation key of each rarity's display name; empty for rarities that show none.
class ItemRarityNames {
public:
    static constexpr std::string_view Key(ItemRarity rarity) {
        switch (rarity) {
            case ItemRarity::Rare: return "key_0151";
            case ItemRarity::Epic: return "key_0152";
            case ItemRarity::Mythic: return "key_0153";
            case ItemRarity::Legendary: return "key_0154";
            case ItemRarity::First: return "key_0661";
            case ItemRarity::TrophyRoad: return "key_0150";
            // None, Common and SuperRare end here, as does a number outside the enum; callers must
            // handle the empty key.
            default: return "";
        }
    }
};

}  // namespace Quillory
