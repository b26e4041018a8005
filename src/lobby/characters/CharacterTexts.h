#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Color.h"
#include "progress/catalog/ItemRarity.h"
#include "progress/config/CatStatsRow.h"

namespace Quillory {
class CatItem;
}

namespace Quillory::Lobby {

// What the characters slide's screens share: stat texts, rarity colours, bar fractions.
class CharacterTexts {
public:
    // Halves to even, as the screens round.
    static double RoundHalfEven(double v);
    // "{0}" or "{0} [c][RRGGBB]+{2}[-][c]" with the gain of the next level.
    static std::string FormatStat(double current, double next, double factor, bool atMaxLevel, const Gui::Color& gainColor);
    // Six upper-case hexadecimal digits of red, green and blue.
    static std::string Hex(const Gui::Color& c);
    // The colour stored under "Rarity/" and the value's name.
    static Gui::Color RarityColor(ItemRarity rarity);
    // value / capacity in [0, 1]; a capacity of 0 or less counts as full.
    static float Fraction(double value, double capacity);
    // The combat values of a character at a level, from the characters-balance configuration.
    static std::optional<CatStatsRow> Stats(const std::string& character, int32_t level);
    // The stored current skin, checked against the owned skins; empty, without the player info's
    // error line, when none is stored.
    static std::string StoredSkin();
    // The trophies needed for the rank, from the ranks table.
    static int32_t RankCapacity(int32_t rank);
};

}  // namespace Quillory::Lobby
